/*
 * Finds help pages by scanning the folder's HTML files at each call, with no index kept in
 * between.
 */
#include "app/HelpIndex.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

QString HelpIndex::contentsPage() const
{
    return QDir(folder_).filePath(QStringLiteral("index.html"));
}

QString HelpIndex::findPage(const QString& metaName, const QString& value) const
{
    // The pattern expects name before content, both in double quotes.
    const QRegularExpression meta(
        QStringLiteral("<meta\\s+name=\"%1\"\\s+content=\"([^\"]*)\"").arg(QRegularExpression::escape(metaName)),
        QRegularExpression::CaseInsensitiveOption);
    const QDir dir(folder_);
    // Pages are tried in name order, so the first of several matching pages wins.
    for (const QString& name : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // Only the first 4096 bytes are searched, so the meta tags must stand near the top.
        const auto m = meta.match(QString::fromUtf8(f.read(4096)));
        if (!m.hasMatch())
            continue;
        // Whole entries are compared: topic 5 does not match "34, 50".
        for (const QString& entry : m.captured(1).split(','))
            if (entry.trimmed().compare(value.trimmed(), Qt::CaseInsensitive) == 0)
                return dir.filePath(name);
    }
    return contentsPage();
}

QString HelpIndex::pageForKeyword(const QString& keyword) const
{
    return findPage(QStringLiteral("keywords"), keyword);
}

QString HelpIndex::pageForTopic(int topic) const
{
    return findPage(QStringLiteral("topics"), QString::number(topic));
}
