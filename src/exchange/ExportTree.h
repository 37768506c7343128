#pragma once

#include <QString>
#include <optional>
#include <vector>

// The three check marks of an export selection node.
enum class CheckMark { None, Some, All };

// An LEA of the LEA tree with the columns the export run reads.
struct SelectedLea {
    int districtId = 0;
    int schoolId = 0;
    QString districtName;
    QString schoolName;
    int countyId = 0;
    QString pyLeaCorrected;
    int leaType = 0;
    QString selpaDistrictRegion;
    QString auCounty;
};

// One of the export window's two selection trees as data: nodes with keys,
// texts and three-state check marks, toggled and propagated as the window's
// clicks do. Node 0 is the root; nodes keep the order in which they were added.
class ExportTree {
public:
    struct Node {
        QString key;
        QString text;
        CheckMark mark = CheckMark::None;
        int parent = -1;
        std::vector<int> children;
        bool expanded = false;
        std::optional<SelectedLea> lea; // LEA nodes of the LEA tree
    };

    ExportTree(const QString& rootText);

    int add(int parent, const QString& key, const QString& text, bool expanded,
            std::optional<SelectedLea> lea = std::nullopt);
    int count() const { return int(nodes_.size()); }
    const Node& node(int index) const { return nodes_.at(size_t(index)); }
    // The node with the key, or -1.
    int find(const QString& key) const;
    CheckMark mark(const QString& key) const;

    // Sets a node's mark and pushes it down to every node below it.
    void setMark(int index, CheckMark mark);
    // One user toggle: "Some" at the root clears it; "None" or "Some" elsewhere
    // ticks all; "All" clears. The mark is pushed down and the parents follow.
    void toggle(int index);

private:
    void pushDown(int index);
    void pushUp(int index);

    std::vector<Node> nodes_;
};
