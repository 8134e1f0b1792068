#pragma once

#include "editor/windows/base_window.h"

namespace tandril {

class RESegmentInstance;

/// What the three dialogs that ask for a name share. They refuse one that is blank, too long for the level server,
/// or taken by a record of the same kind.
class NameDialog : public BaseWindow {
public:
    void Open() final;

protected:
    NameDialog(std::string title, std::string_view confirmText, bool isTile);

    virtual std::string ProposedName() const = 0;
    virtual void Confirm(const std::string& name) = 0;

    bool IsTile;

private:
    void _DrawWindow() final;
    void RunDuplicateCheck(const std::string& name);
    /// Empty when the typed name will do.
    std::string_view Objection() const;

    std::string_view confirmText_;
    std::string m_NewName;
    bool m_IsConflicting = false;
};

/// Renames a tile or a segment, through the level server.
class RenameDialog final : public NameDialog {
public:
    RenameDialog() : NameDialog("Rename", "Rename", false) {}

    /// The first row of a tile's or a segment's inspector, whose button opens this dialog.
    static void DrawNameRow(const std::string& name, int polys, bool isTile);

private:
    std::string ProposedName() const override { return OriginalName; }
    void Confirm(const std::string& name) override;

    std::string OriginalName;
};

class CreateSegmentDialog final : public NameDialog {
public:
    CreateSegmentDialog() : NameDialog("Create Segment", "Create", false) {}

private:
    std::string ProposedName() const override;
    void Confirm(const std::string& name) override;
};

class CreateTileDialog final : public NameDialog {
public:
    CreateTileDialog() : NameDialog("Create Tile", "Create", true) {}

    /// Without a segment the new tile lies loose in the workspace.
    static void OpenFor(RESegmentInstance* segment);

private:
    std::string ProposedName() const override;
    void Confirm(const std::string& name) override;

    Ref<RESegmentInstance> SegmentToAddTo;
};

}  // namespace tandril
