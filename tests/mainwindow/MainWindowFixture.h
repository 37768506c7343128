#pragma once

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "mainwindow/MainWindowModel.h"
#include "mainwindow/MainWindowServices.h"
#include "support/TestProgram.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

// A small county of LEAs, a forms catalogue and status rows, on a database
// built from the schema; the shell services are replaced by recorders.
class MainWindowFixture : public ::testing::Test {
protected:
    MainWindowFixture();
    ~MainWindowFixture() override;

    // Logs a user on: logon group and working group, and the LEA keys.
    void logon(int group, int district, int school = 0);
    // "district/school" of every row of the LEA list, in list order.
    QStringList leaKeys();
    QStringList formNames();
    QString dbText(const QString& sql, const QVariantList& params = {});
    // Runs a command and closes the status log it shows; returns the log's text.
    static QString statusLogOf(const std::function<void()>& command);

    TestProgram program{TestProgram::Data::SchemaOnly};
    MainWindowModel model;
    int logouts = 0;
    std::vector<std::pair<int, int>> componentCalls;
};
