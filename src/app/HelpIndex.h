#pragma once

#include <QString>

// The help pages of a folder: each page names its keywords and topic numbers in
// <meta name="keywords" content="a, b"> and <meta name="topics" content="34, 50">.
// A keyword or topic that no page names opens the contents page, index.html.
class HelpIndex {
public:
    explicit HelpIndex(QString folder) : folder_(std::move(folder)) {}

    QString pageForKeyword(const QString& keyword) const;
    QString pageForTopic(int topic) const;
    QString contentsPage() const;

private:
    QString findPage(const QString& metaName, const QString& value) const;
    QString folder_;
};
