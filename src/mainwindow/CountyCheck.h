#pragma once

class clsGlobalParam;

// True when the LEA in work lies in the logon county held in the main
// window's own parameter object; otherwise tells the user so and gives false.
bool logonCountyCheck(const clsGlobalParam& windowParam);
