/*
 * Keeps a tree in one flat vector whose nodes refer to each other by index. Nodes are only
 * appended, so an index stays valid for the tree's life. A toggle changes one node, copies the
 * result to everything below it and then recomputes each ancestor from its children.
 */
#include "exchange/ExportTree.h"

ExportTree::ExportTree(const QString& rootText)
{
    nodes_.push_back(Node{QStringLiteral("root"), rootText, CheckMark::None, -1, {}, true, std::nullopt});
}

int ExportTree::add(int parent, const QString& key, const QString& text, bool expanded, std::optional<SelectedLea> lea)
{
    const int index = count();
    nodes_.push_back(Node{key, text, CheckMark::None, parent, {}, expanded, std::move(lea)});
    // A parent index outside the vector, including -1, throws here. The append may have moved the
    // nodes, so no reference to a node may be held across add().
    nodes_.at(size_t(parent)).children.push_back(index);
    return index;
}

int ExportTree::find(const QString& key) const
{
    // With duplicate keys the node added first wins.
    for (int i = 0; i < count(); ++i)
        if (nodes_[size_t(i)].key == key)
            return i;
    return -1;
}

CheckMark ExportTree::mark(const QString& key) const
{
    const int index = find(key);
    return index < 0 ? CheckMark::None : node(index).mark;
}

void ExportTree::setMark(int index, CheckMark mark)
{
    nodes_.at(size_t(index)).mark = mark;
    // Unlike toggle(), this leaves the ancestors' marks as they were.
    pushDown(index);
}

void ExportTree::toggle(int index)
{
    Node& n = nodes_.at(size_t(index));
    if (index == 0 && n.mark == CheckMark::Some)
        n.mark = CheckMark::None;
    else
        n.mark = n.mark == CheckMark::All ? CheckMark::None : CheckMark::All;
    pushDown(index);
    pushUp(index);
}

void ExportTree::pushDown(int index)
{
    // Some on the node reaches its children as None.
    const CheckMark mark = node(index).mark == CheckMark::All ? CheckMark::All : CheckMark::None;
    for (int child : node(index).children) {
        nodes_[size_t(child)].mark = mark;
        pushDown(child);
    }
}

void ExportTree::pushUp(int index)
{
    for (int parent = node(index).parent; parent >= 0; parent = node(parent).parent) {
        bool some = false, all = true, none = true;
        for (int sibling : node(parent).children) {
            const CheckMark m = node(sibling).mark;
            some = some || m == CheckMark::Some;
            all = all && m == CheckMark::All;
            none = none && m == CheckMark::None;
        }
        // An ancestor has at least one child, so all and none cannot both hold. Children marked
        // All and None leave all three flags false, which gives Some.
        nodes_[size_t(parent)].mark = some ? CheckMark::Some : all ? CheckMark::All : none ? CheckMark::None : CheckMark::Some;
    }
}
