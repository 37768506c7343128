#pragma once

#include <QString>

// The export database password shared by every installation that exchanges
// export files: the setting "ExportPassword", "XJQ" when it is absent or empty.
QString exportDatabasePassword();
