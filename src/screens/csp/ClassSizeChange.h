#pragma once

#include <functional>

class Database;
class clsGlobalParam;

// A change of the class size penalty form's rows and what follows it at
// once: the dates (after a save also the zero error and warning counts) into
// the window's copy, then every row of the district keyed, the certificate
// number taken and the status row written, all in one transaction. When any
// step fails nothing is written, the copy is as it was and the error is thrown.
class ClassSizeChange {
public:
    enum class Kind { Save, Delete };
    static void run(Database& db, clsGlobalParam& param, Kind kind, const std::function<void()>& writes);
};
