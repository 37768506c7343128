#pragma once

#include "screens/charter/DaysEnabling.h"
#include "screens/charter/TrackColumns.h"

#include <QObject>
#include <optional>

class EntryPage;
class OptionPair;
class QCheckBox;
class QComboBox;

// The track controls of a days-of-operation page, set on the surface of the
// entry page that holds its boxes (txtNumberOfSchDayST and the measures of
// the track on view, by default the eleven of the track columns, the track's
// days among them): Single Track (Option1) and Multi Track
// (Option2), both of which may be clear, the track list cboTrack and the
// SBE waiver box. Values written by code report no edit; the user's edits,
// picks and ticks do.
class DaysPage : public QObject {
    Q_OBJECT
public:
    explicit DaysPage(EntryPage* page, QObject* parent = nullptr);
    DaysPage(EntryPage* page, const QStringList& measures, QObject* parent = nullptr);

    EntryPage* page() const { return page_; }
    bool SingleTrack() const;
    bool MultiTrack() const;
    void setSingleTrack(bool value);
    void setMultiTrack(bool value);
    QString SelectedTrack() const;
    void setSelectedTrack(const QString& track);
    int SBEAppWa() const;
    void setSBEAppWa(int value);
    double value(const QString& measure) const;
    void setValue(const QString& measure, double v);
    double NumberOfSchDayST() const { return value(QStringLiteral("NumberOfSchDayST")); }
    // The measures of the track on view.
    const QStringList& measures() const { return measures_; }
    // The measures by code, from a track's values (a missing one shows 0).
    void showTrack(const QHash<QString, double>& values);
    // The measures and the single-track days to 0.
    void clearValues();
    // Empties the list and refills it with the five tracks, none chosen.
    void refillTracks();
    // After a save: Single Track chosen with no days is chosen again, so the
    // page and its host run their single-track handling once more.
    void refreshSingleTrack();

    DaysEntry entry() const;
    void applyRule(int period, bool ceased, std::optional<int> recordType);

    OptionPair* modes() const { return modes_; }
    QComboBox* trackList() const { return cboTrack_; }
    QCheckBox* waiver() const { return waiver_; }

signals:
    void SingleTrackCheck();
    void MultiTrackCheck();
    void MultiTrackClicked();
    void SBEChecked();
    void userChanged();

private:
    void setMultiBoxes(bool enabled);
    void trackPicked();

    EntryPage* page_;
    QStringList measures_;
    OptionPair* modes_ = nullptr;
    QComboBox* cboTrack_ = nullptr;
    QCheckBox* waiver_ = nullptr;
    QString prevTrack_;
    bool byCode_ = false;
};
