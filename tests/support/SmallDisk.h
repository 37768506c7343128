#pragma once

#include <QString>
#include <QTemporaryDir>

// A folder on a file system of 16 kB, mounted for the object's life where
// the tests may mount one (as root); elsewhere available() is false.
class SmallDisk {
public:
    SmallDisk();
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool available() const { return mounted_; }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};
