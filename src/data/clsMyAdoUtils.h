#pragma once

#include <QString>
#include <functional>
#include <memory>

class Database;

// The connection to the working database that the whole program shares.
// Conn() hands it out, opening it when it is closed; CloseConn, ResetMDBFile
// and OpenConn move it to another file when the working database changes.
class clsMyAdoUtils {
public:
    // defaultFile names the working database (the parameter object's MDBFile);
    // it is asked at creation and whenever ResetMDBFile gets an empty name.
    explicit clsMyAdoUtils(std::function<QString()> defaultFile);
    ~clsMyAdoUtils();

    const QString& ConnectionString() const { return connectionString_; }
    QString databaseFile() const;
    void ResetMDBFile(const QString& strMDBFileName);
    Database& Conn();
    void OpenConn();
    void CloseConn();
    bool isOpen() const { return conn_ != nullptr; }

    // The shared connection object, set at start-up.
    static clsMyAdoUtils* shared();
    static void setShared(std::unique_ptr<clsMyAdoUtils> instance);
    // The connection string of the database in use: the shared connection's.
    // Every connection a tool opens for itself names this file.
    static QString connectionStringInUse();

private:
    std::function<QString()> defaultFile_;
    QString connectionString_;
    std::unique_ptr<Database> conn_;
};
