/*
 * Collects a chain's log text, LEA lines at one tab and their notes at two, and counts failures
 * for the closing line.
 */
#include "batch/BatchRunLog.h"

#include "printing/RunLog.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

void BatchRunLog::addLea(const QString& name)
{
    body_ += QStringLiteral("\tLEA - ") + name + kCrLf;
}

void BatchRunLog::addNote(const QString& note)
{
    body_ += QStringLiteral("\t\t") + note + kCrLf;
}

// The count decides the ending of entry(): after two calls it reads "2 step(s) failed."
void BatchRunLog::addFailure(const QString& title, const QString& table, int formNo, const QString& reason)
{
    ++failures_;
    addNote(QStringLiteral("Failed: %1 (%2, form %3): %4").arg(title, table).arg(formNo).arg(reason));
}

// Uses the body passed in, not body_, so a caller can supply other text.
QString BatchRunLog::entry(const QString& title, const QString& body, const QDateTime& when) const
{
    const QString end = failures_ == 0 ? QStringLiteral("Operation Completed.")
                                       : QStringLiteral("%1 step(s) failed.").arg(failures_);
    return title + QStringLiteral(" - Batch Process.. Date & Time:  ") + RunLog::stamp(when) + kCrLf + kCrLf + body +
           kCrLf + kCrLf + end + kCrLf;
}
