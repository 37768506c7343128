#pragma once

// Adds the missing status rows of the selected LEA (global parameter object)
// for every catalogue form that the logged-on user's kind of LEA reports in
// the current period; existing rows stay as they are. A charter-school user
// gets rows only while the charter attendance view is chosen.
class FormsStatusInit {
public:
    static void Initialize_Forms_status(bool charterViewChosen = true);
};
