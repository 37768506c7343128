#pragma once

#include "data/Database.h"

#include <QString>
#include <memory>

class TestProgram;

// A second connection to the program's database holding its write lock;
// the program's own connection waits for none.
class WriteLock {
public:
    explicit WriteLock(TestProgram& program);
    ~WriteLock();

private:
    Database other_;
};

// The program's Data folder on a tiny file system that the database fills
// to the last byte, with the shared connection reopened on it. Mounting
// needs the right to mount: ready() is false where it is refused.
class FullDataDisk {
public:
    explicit FullDataDisk(TestProgram& program);
    ~FullDataDisk();
    bool ready() const { return mounted_; }

private:
    QString file_;
    QString data_;
    QString saved_;
    bool mounted_ = false;
};
