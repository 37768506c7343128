#pragma once

// The county and district of residence of the row in work on the residence
// screens, shared by every entry page; 0 until a residence page sets them.
struct ResidenceKeys {
    int county = 0;
    int district = 0;
};

ResidenceKeys& residenceKeys();
