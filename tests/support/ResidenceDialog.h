#pragma once

#include "app/DataCombo.h"
#include "editcheck/frmNewRec.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

// Answers the residence dialog that the next Add New opens: picks the county
// and district by their texts and adds; an empty county, or a choice the
// dialog refuses, ends with its Cancel.
inline void chooseInAddDialog(const QString& county, const QString& district)
{
    QTimer::singleShot(0, [county, district] {
        auto* dialog = qobject_cast<frmNewRec*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        if (!county.isEmpty()) {
            auto* c = dialog->findChild<DataCombo*>("dcoRES_COUNTY_ID");
            c->setCurrentIndex(c->findText(county));
            auto* d = dialog->findChild<DataCombo*>("dcoRES_SCHOOL_DISTRICT_ID");
            d->setCurrentIndex(d->findText(district));
            dialog->cmdAddNew_Click();
        }
        if (dialog->isVisible())
            dialog->cmdCancel_Click();
    });
}
