#pragma once

#include "screens/selpacosts/NpsIdentity.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QPushButton;

// Add New's dialog of the cost pool claim and the NPS/LCI estimate: the user
// takes a school or agency (on the estimate also an institution) from the
// LEA's stored rows, or types a new one, which is marked user-added; a name
// is required. The dialog writes nothing.
class frmNpsPick : public QDialog {
    Q_OBJECT
public:
    // type: 0 a nonpublic school, 1 an agency; lcis: the estimate's stored
    // institutions (none: the cost pool's dialog, without an institution).
    frmNpsPick(std::vector<NpsIdentity> schools, std::optional<std::vector<NpsIdentity>> lcis, int type,
               QWidget* parent = nullptr);
    ~frmNpsPick() override;

    // A test at OK of the picks (school, institution); its text is told and keeps the dialog open.
    void setRefusal(std::function<QString(const NpsIdentity& nps, const NpsIdentity& lci)> refusal)
    {
        refusal_ = std::move(refusal);
    }
    // The picks as they stand, trimmed.
    NpsIdentity nps() const;
    NpsIdentity lci() const;

    void cmdOK_Click();
    void cmdCancel_Click();

    // Shows the dialog modally over the active window: the accepted school
    // (and institution), or nothing.
    static std::optional<NpsIdentity> chooseSchool(std::vector<NpsIdentity> schools);
    static std::optional<std::pair<NpsIdentity, NpsIdentity>>
    chooseEstimate(std::vector<NpsIdentity> schools, std::vector<NpsIdentity> lcis, int type,
                   std::function<QString(const NpsIdentity&, const NpsIdentity&)> refusal);

private:
    class Section;
    std::unique_ptr<Section> nps_;
    std::unique_ptr<Section> lci_;
    int type_ = 0;
    std::function<QString(const NpsIdentity&, const NpsIdentity&)> refusal_;
};
