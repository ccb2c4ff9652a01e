// The tools on the canvas: brush strokes (one undo step each), rectangles, fills, the picker, objects,
// and the selection with copy, cut, paste and delete.
#include <QStatusBar>

#include "editor/qt/editor_window.h"
#include "editor/qt/map_canvas.h"

namespace editor {
namespace {

// The fields from a to b, so that a fast stroke leaves no gaps.
std::vector<ek::Field> FieldsBetween(ek::Field a, ek::Field b)
{
    std::vector<ek::Field> out;
    // The longer of the two distances sets the number of steps, so neighbours in the result differ
    // by at most one row and one column. From (2,2) to (4,5) that is 3 steps: (2,3), (3,4), (4,5).
    // The start is left out, since the last dab already painted it.
    const int steps = std::max(std::abs(b.row - a.row), std::abs(b.col - a.col));
    for (int i = 1; i <= steps; ++i)
        out.push_back({a.row + (b.row - a.row) * i / steps, a.col + (b.col - a.col) * i / steps});
    if (steps == 0)
        out.push_back(b);
    return out;
}

} // namespace

// Starts what Dragged and Released carry on: stroking_ for the brush, anchor_ for rectangle and
// selection. A press outside the map or with another button sets neither.
void EditorWindow::Pressed(int row, int col, Qt::MouseButton button)
{
    mouse_ = {row, col};
    if (button == Qt::RightButton) {
        // Right click takes away the object on the field, whatever the tool.
        if (const auto slot = SlotAt(d_, row, col))
            Push(SetSlot(d_, *slot, ek::GameObject{}), QStringLiteral("Objekt entfernen"));
        return;
    }
    if (button != Qt::LeftButton || !ek::InMap(row, col))
        return;
    switch (tool_) {
    case Tool::Brush:
        stroking_ = true;
        // A new number for each press tells the dabs of one stroke from those of the next. It is
        // raised before use, so it starts at 1 and differs from the 0 that Push takes by default.
        ++stroke_;
        last_ = {row, col};
        PaintDab(row, col);
        break;
    case Tool::Rectangle:
    case Tool::Select:
        anchor_ = {row, col};
        selection_ = Area{row, col, row, col};
        canvas_->SetSelection(selection_);
        break;
    case Tool::Fill: Push(FillFrom(d_, row, col, tile_), QStringLiteral("Füllen")); break;
    case Tool::Picker: PickAt(row, col); break;
    case Tool::Object: PlaceChosenObject(row, col); break;
    }
}

void EditorWindow::Dragged(int row, int col)
{
    mouse_ = {row, col};
    if (tool_ == Tool::Brush && stroking_) {
        for (const ek::Field& f : FieldsBetween(last_, {row, col}))
            PaintDab(f.row, f.col);
        last_ = {row, col};
    } else if ((tool_ == Tool::Rectangle || tool_ == Tool::Select) && anchor_.row >= 0) {
        selection_ = Area{anchor_.row, anchor_.col, row, col};
        canvas_->SetSelection(selection_);
    }
}

void EditorWindow::Released(int row, int col)
{
    // The button may come up on a field that no move reported, so the stroke or rectangle is
    // carried there first.
    Dragged(row, col);
    stroking_ = false;
    if (tool_ == Tool::Rectangle && anchor_.row >= 0) {
        // Until here the rectangle was just a frame on the canvas; its tiles change in this one
        // step.
        Push(PaintArea(d_, Area{anchor_.row, anchor_.col, row, col}, tile_), QStringLiteral("Rechteck"));
        selection_.reset();
        canvas_->SetSelection(std::nullopt);
    }
    // Row -1 means that no area is being dragged, which is what Dragged and this method test for.
    anchor_ = {-1, -1};
}

void EditorWindow::Hovered(int row, int col)
{
    mouse_ = {row, col};
    // Outside the map there is no tile to look up, so this has to come before FieldIndex.
    if (!ek::InMap(row, col)) {
        fieldLabel_->setText(QStringLiteral("außerhalb der Karte"));
        return;
    }
    const std::string_view tile = TileLabel(d_.image.tiles[ek::FieldIndex(row, col)]);
    QString text = QStringLiteral("Zeile %1, Spalte %2: %3")
                       .arg(row)
                       .arg(col)
                       .arg(QString::fromUtf8(tile.data(), int(tile.size())));
    if (const auto slot = SlotAt(d_, row, col)) {
        const std::string_view label = ObjectLabel(d_.image.objects[*slot], *slot);
        text += QStringLiteral(", %1").arg(QString::fromUtf8(label.data(), int(label.size())));
    }
    fieldLabel_->setText(text);
}

void EditorWindow::PaintDab(int row, int col)
{
    Push(PaintFields(d_, {{row, col}}, tile_), QStringLiteral("Pinsel"), stroke_);
}

void EditorWindow::PlaceChosenObject(int row, int col)
{
    const ObjectEntry& e = ObjectPalette[objectEntry_];
    const ek::GameObject o = MakePaletteObject(e, row, col, facing_->value(), health_->value(), strength_->value());
    const int slot = SlotOfKind(e.kind);
    // A kind with a slot of its own overwrites what is there, so placing a start again moves it
    // and needs no free slot.
    if (slot >= 0) {
        Push(SetSlot(d_, slot, o), QStringLiteral("Start setzen"));
        return;
    }
    const auto free = FreeSlot(d_);
    if (!free) {
        statusBar()->showMessage(QStringLiteral("Kein Platz mehr: ein Level hat höchstens 99 Objekte."), 5000);
        return;
    }
    Push(SetSlot(d_, *free, o), QStringLiteral("Objekt setzen"));
}

// The tile goes into the brush; an object on the field becomes the one whose values the panel edits.
void EditorWindow::PickAt(int row, int col)
{
    ChooseTile(d_.image.tiles[ek::FieldIndex(row, col)]);
    if (const auto slot = SlotAt(d_, row, col)) {
        chosenSlot_ = *slot;
        ShowObjectValues();
    }
    ChooseTool(Tool::Picker);
}

void EditorWindow::CopySelection()
{
    if (selection_)
        clip_ = CopyArea(d_, *selection_);
}

void EditorWindow::CutSelection()
{
    if (!selection_)
        return;
    // Copied before the push, because pushing a step runs it at once and the fields would already
    // be changed.
    clip_ = CopyArea(d_, *selection_);
    Push(CutArea(d_, *selection_), QStringLiteral("Ausschneiden"));
}

void EditorWindow::DeleteSelection()
{
    if (selection_)
        Push(CutArea(d_, *selection_), QStringLiteral("Löschen"));
}

// The clip's top-left field goes where the mouse is.
void EditorWindow::PasteAtMouse()
{
    if (clip_.rows == 0)
        return;
    Push(PasteClip(d_, clip_, mouse_.row, mouse_.col), QStringLiteral("Einfügen"));
    // Both corners belong to the area, hence the -1: a clip of 3 rows and 2 columns at (10,20)
    // selects (10,20) to (12,21).
    selection_ = Area{mouse_.row, mouse_.col, mouse_.row + clip_.rows - 1, mouse_.col + clip_.cols - 1};
    canvas_->SetSelection(selection_);
    // Select is the one tool for which ChooseTool leaves the selection standing.
    ChooseTool(Tool::Select);
}

} // namespace editor
