#pragma once

#include <QString>

// A private folder for one run's work files (database copies, opened export
// files): under the user's temporary folder, readable by the owner only
// before anything is put in it, and removed with everything in it when the
// object goes. The folders of the same purpose that a killed run left behind
// are removed when the next one is made. Throws FileError.
class WorkFolder {
public:
    explicit WorkFolder(const QString& purpose);
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    ~WorkFolder();

    const QString& path() const { return path_; }
    QString filePath(const QString& name) const { return path_ + '/' + name; }

    // The user's folder that holds every work folder.
    static QString root();

private:
    QString path_;
};
