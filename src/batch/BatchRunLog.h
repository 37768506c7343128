#pragma once

#include <QDateTime>
#include <QString>

// The run log of a chain: a line per LEA, under it the notes and failed
// steps of that LEA, and the entry the status-log window shows at the end.
class BatchRunLog {
public:
    void addLea(const QString& name);
    void addNote(const QString& note);
    void addFailure(const QString& title, const QString& table, int formNo, const QString& reason);
    int failures() const { return failures_; }
    const QString& body() const { return body_; }

    // "<title> - Batch Process.. Date & Time:  Mar-03-2004 09:05:03", a blank
    // line, the body, a blank line and "Operation Completed.", or the count
    // of failed steps when a step failed.
    QString entry(const QString& title, const QString& body, const QDateTime& when) const;

private:
    QString body_;
    int failures_ = 0;
};
