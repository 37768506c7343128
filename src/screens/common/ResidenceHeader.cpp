/*
 * Builds the two residence lines of a page and fills them from the text of a row's two key
 * columns. Text that reads as a whole number goes first into the shared residence keys, then onto
 * the number label, and its name is looked up for the year given to setYear(). The district lookup
 * takes its county from those shared keys and not from the county label, so the order of the two
 * calls decides which county it searches.
 */
#include "screens/common/ResidenceHeader.h"

#include "data/clsMyAdoUtils.h"
#include "framework/ResidenceLookups.h"
#include "screens/common/IdNameHeader.h"
#include "screens/common/ResidenceKeys.h"

#include <QLabel>

namespace {

QLabel* label(QWidget* surface, const char* name, const QString& caption, int left, int top, int width, int height)
{
    return IdNameHeader::boldLabel(surface, QString::fromLatin1(name), caption, left, top, width, height);
}

} // namespace

ResidenceHeader::ResidenceHeader(QWidget* surface, const ResidencePlace& place)
{
    label(surface, "lblFields", QStringLiteral("County of Residence"), 180, place.countyTop, 5805, 330)
        ->setToolTip(QStringLiteral("County of Residence:"));
    label(surface, "lblFields", QStringLiteral("District of Residence"), 180, place.districtTop, 5805, 330)
        ->setToolTip(QStringLiteral("District of Residence:"));
    // The number ends 60 twips before the name starts, and the name ends 120 twips short of 10800.
    // With nameLeft 7000 the name is 3680 wide.
    const int numberWidth = place.nameLeft - place.numberLeft - 60;
    const int nameWidth = 10800 - place.nameLeft - 120;
    countyId_ = label(surface, "LBLRESCOUNTYID", {}, place.numberLeft, place.countyTop, numberWidth, 330);
    countyName_ = label(surface, "LBLRESCOUNTYNAME", {}, place.nameLeft, place.countyTop, nameWidth, 330);
    districtId_ = label(surface, "LBLRESSCHOOLDISTID", {}, place.numberLeft, place.districtTop, numberWidth, 330);
    districtName_ = label(surface, "LBLRESSCHOOLDISTNAME", {}, place.nameLeft, place.districtTop, nameWidth, 330);
}

void ResidenceHeader::RES_COUNTY_ID(const QString& text)
{
    const std::optional<int> county = IdNameHeader::wholeNumber(text);
    if (!county) {
        // Returning here leaves the shared county in place, so a district shown next is looked up
        // within the county kept from before.
        countyId_->clear();
        countyName_->clear();
        return;
    }
    residenceKeys().county = *county;
    // Pads to at least two digits: 7 shows as 07, 19 stays 19.
    countyId_->setText(QStringLiteral("%1").arg(*county, 2, 10, QLatin1Char('0')));
    countyName_->setText(ResidenceLookups::countyName(clsMyAdoUtils::shared()->Conn(), year_, *county));
}

void ResidenceHeader::RES_SCHOOL_DISTRICT_ID(const QString& text)
{
    const std::optional<int> district = IdNameHeader::wholeNumber(text);
    if (!district) {
        districtId_->clear();
        districtName_->clear();
        return;
    }
    residenceKeys().district = *district;
    districtId_->setText(QString::number(*district));
    const auto found =
        ResidenceLookups::district(clsMyAdoUtils::shared()->Conn(), year_, residenceKeys().county, *district);
    // A district that the lookup does not find keeps its number on view beside an empty name.
    districtName_->setText(found ? found->name : QString());
}
