#pragma once

#include "screens/common/PageSpec.h"

// The four pages of the district attendance form: A regular ADA, B ROC/P and
// adult ADA, C supplemental instructional hours, D other ADA and hours.
class AttSdPages {
public:
    static PageSpec pageA();
    static PageSpec pageB();
    static PageSpec pageC();
    static PageSpec pageD();
};
