// The window's parts and their wiring: menus, docks, the check list and the title.
#include "editor/qt/editor_window.h"

#include <QActionGroup>
#include <QDockWidget>
#include <QFormLayout>
#include <QKeySequence>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "editor/qt/map_canvas.h"
#include "editor/qt/overview_map.h"
#include "editor/qt/sprite_icons.h"
#include "editor/qt/step_command.h"
#include "world/cp1252.h"

namespace editor {
namespace {

constexpr int AutosaveMilliseconds = 60 * 1000;

// The level holds its texts in Windows-1252, the widgets take Unicode. The way leads through
// UTF-8: the single byte E4 arrives as "ä".
QString FromCp1252(std::string_view bytes) { return QString::fromStdString(ek::Cp1252ToUtf8(bytes)); }

} // namespace

// The order matters. The canvas comes first, because the panels and menus connect to it.
// DocumentChanged comes after both, since it fills the check list, the text fields and the object
// panel and tells the overview, which all have to exist by then.
EditorWindow::EditorWindow(const ek::SpriteSheets* sheets, EditorPlaces places, QWidget* parent)
    : QMainWindow(parent), sheets_(sheets), places_(std::move(places)), d_(NewLevelDocument())
{
    canvas_ = new MapCanvas(d_, sheets_, this);
    setCentralWidget(canvas_);
    connect(canvas_, &MapCanvas::FieldPressed, this, &EditorWindow::Pressed);
    connect(canvas_, &MapCanvas::FieldDragged, this, &EditorWindow::Dragged);
    connect(canvas_, &MapCanvas::FieldReleased, this, &EditorWindow::Released);
    connect(canvas_, &MapCanvas::FieldHovered, this, &EditorWindow::Hovered);
    BuildPanels();
    BuildMenus();
    // The star in the title follows the stack: this signal comes with the first change after a
    // save and again when undo leads back to the saved state.
    connect(&undo_, &QUndoStack::cleanChanged, this, &EditorWindow::UpdateTitle);
    autosaveTimer_.setInterval(AutosaveMilliseconds);
    connect(&autosaveTimer_, &QTimer::timeout, this, &EditorWindow::Autosave);
    autosaveTimer_.start();
    resize(1280, 860);
    canvas_->CentreOn(50, 50);
    DocumentChanged();
    ShowTexts();
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::BuildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Datei"));
    file->addAction(QStringLiteral("&Neu"), QKeySequence::New, this, [this] {
        if (AskToKeepChanges())
            NewLevel();
    });
    file->addAction(QStringLiteral("Ö&ffnen…"), QKeySequence::Open, this, &EditorWindow::OpenChosen);
    file->addAction(QStringLiteral("&Speichern"), QKeySequence::Save, this, [this] { Save(); });
    file->addAction(QStringLiteral("Speichern &unter…"), QKeySequence::SaveAs, this, [this] { SaveAs(); });
    file->addAction(QStringLiteral("Als &Level speichern…"), QKeySequence(Qt::CTRL | Qt::Key_L), this,
                    &EditorWindow::SaveAsLevelChosen);
    file->addSeparator();
    file->addAction(QStringLiteral("&Beenden"), QKeySequence::Quit, this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    // Actions made by the stack enable and disable themselves as there is something to undo or
    // redo, so no code here has to keep them up to date.
    QAction* undoAction = undo_.createUndoAction(this, QStringLiteral("&Rückgängig"));
    undoAction->setShortcut(QKeySequence::Undo);
    QAction* redoAction = undo_.createRedoAction(this, QStringLiteral("&Wiederherstellen"));
    // Ctrl+Y is added for platforms whose standard redo keys do not include it.
    redoAction->setShortcuts({QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addAction(undoAction);
    edit->addAction(redoAction);
    edit->addSeparator();
    edit->addAction(QStringLiteral("&Ausschneiden"), QKeySequence::Cut, this, &EditorWindow::CutSelection);
    edit->addAction(QStringLiteral("&Kopieren"), QKeySequence::Copy, this, &EditorWindow::CopySelection);
    edit->addAction(QStringLiteral("E&infügen"), QKeySequence::Paste, this, &EditorWindow::PasteAtMouse);
    edit->addAction(QStringLiteral("&Löschen"), QKeySequence::Delete, this, &EditorWindow::DeleteSelection);

    QToolBar* bar = addToolBar(QStringLiteral("Werkzeuge"));
    bar->setObjectName(QStringLiteral("tools"));
    // An action group is exclusive by default: checking one tool unchecks the one before, which
    // ChooseTool relies on.
    tools_ = new QActionGroup(this);
    const struct {
        Tool tool;
        const char* label;
        Qt::Key key;
    } toolActions[] = {
        {Tool::Brush, "Pinsel", Qt::Key_B},   {Tool::Rectangle, "Rechteck", Qt::Key_R},
        {Tool::Fill, "Füllen", Qt::Key_F},    {Tool::Picker, "Pipette", Qt::Key_I},
        {Tool::Select, "Auswahl", Qt::Key_S}, {Tool::Object, "Objekt setzen", Qt::Key_O},
    };
    QMenu* toolMenu = menuBar()->addMenu(QStringLiteral("&Werkzeug"));
    for (const auto& t : toolActions) {
        QAction* a = toolMenu->addAction(QString::fromUtf8(t.label));
        a->setShortcut(QKeySequence(t.key));
        a->setCheckable(true);
        a->setChecked(t.tool == tool_);
        // ChooseTool finds the action for a tool by this number.
        a->setData(int(t.tool));
        tools_->addAction(a);
        bar->addAction(a);
        // Connected to triggered, not toggled: triggered comes from the user alone, so the
        // setChecked in ChooseTool does not call back into it.
        connect(a, &QAction::triggered, this, [this, tool = t.tool] { ChooseTool(tool); });
    }

    QMenu* view = menuBar()->addMenu(QStringLiteral("&Ansicht"));
    QAction* lit = view->addAction(QStringLiteral("&Voll beleuchtet"));
    lit->setCheckable(true);
    // Checked before the connection is made, so the canvas hears nothing of it. Its own starting
    // value has to agree with this one.
    lit->setChecked(true);
    lit->setShortcut(QKeySequence(Qt::Key_L));
    connect(lit, &QAction::toggled, canvas_, &MapCanvas::SetFullyLit);
    QAction* reach = view->addAction(QStringLiteral("&Erreichbare Felder zeigen"));
    reach->setCheckable(true);
    reach->setShortcut(QKeySequence(Qt::Key_E));
    connect(reach, &QAction::toggled, canvas_, &MapCanvas::SetReachShown);
    view->addSeparator();
    view->addAction(QStringLiteral("Ver&größern"), QKeySequence::ZoomIn, this, [this] { canvas_->ZoomBy(1); });
    view->addAction(QStringLiteral("Ver&kleinern"), QKeySequence::ZoomOut, this, [this] { canvas_->ZoomBy(-1); });
    bar->addSeparator();
    bar->addAction(lit);
    bar->addAction(reach);

    QMenu* level = menuBar()->addMenu(QStringLiteral("&Level"));
    // Kept in a member because PlayTest disables it while the game runs. The toolbar shows the
    // same action and so greys out with it.
    playAction_ =
        level->addAction(QStringLiteral("&Testspielen"), QKeySequence(Qt::Key_F9), this, &EditorWindow::PlayTest);
    level->addAction(QStringLiteral("&Bot spielen lassen…"), QKeySequence(Qt::SHIFT | Qt::Key_F9), this,
                     &EditorWindow::RunBot);
    bar->addSeparator();
    bar->addAction(playAction_);
}

void EditorWindow::BuildPanels()
{
    tabs_ = new QTabWidget;
    QTabWidget* tabs = tabs_;
    tileList_ = new QListWidget;
    tileList_->setIconSize(QSize(56, 56));
    for (const TileEntry& e : TilePalette) {
        auto* item = new QListWidgetItem(QString::fromUtf8(e.label.data(), int(e.label.size())));
        if (sheets_)
            item->setIcon(TileIcon(*sheets_, e.tile));
        // The tile number travels with the item, so the order of the palette is free and a row
        // need not equal its tile.
        item->setData(Qt::UserRole, int(e.tile));
        tileList_->addItem(item);
    }
    connect(tileList_, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when the list has no current item. Object and Select make no use of tile_,
        // so picking a tile there changes to the brush; rectangle, fill and picker stay as they
        // are.
        if (row >= 0) {
            tile_ = uint8_t(tileList_->item(row)->data(Qt::UserRole).toInt());
            if (tool_ == Tool::Object || tool_ == Tool::Select)
                ChooseTool(Tool::Brush);
        }
    });
    tabs->addTab(tileList_, QStringLiteral("Kacheln"));
    tabs->addTab(BuildObjectPanel(), QStringLiteral("Objekte"));
    tabs->addTab(BuildTextPanel(), QStringLiteral("Texte"));
    auto* right = new QDockWidget(QStringLiteral("Palette"), this);
    right->setObjectName(QStringLiteral("palette"));
    right->setWidget(tabs);
    addDockWidget(Qt::RightDockWidgetArea, right);

    problemList_ = new QListWidget;
    connect(problemList_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const int row = item->data(Qt::UserRole).toInt(), col = item->data(Qt::UserRole + 1).toInt();
        if (row >= 0)
            canvas_->CentreOn(row, col);
    });
    // Signal to signal: a single click counts as activating the entry, so it brings the field into
    // view as Enter does.
    connect(problemList_, &QListWidget::itemClicked, problemList_, &QListWidget::itemActivated);
    auto* checks = new QDockWidget(QStringLiteral("Prüfung"), this);
    checks->setObjectName(QStringLiteral("checks"));
    checks->setWidget(problemList_);
    addDockWidget(Qt::BottomDockWidgetArea, checks);
    resizeDocks({checks}, {100}, Qt::Vertical);

    overview_ = new OverviewMap(d_);
    connect(overview_, &OverviewMap::Jump, canvas_, &MapCanvas::CentreOn);
    // The other direction of the pair: a jump in the overview moves the canvas, and a move of the
    // canvas moves the overview's centre. Naming overview_ as the context ends the connection when
    // that widget goes.
    connect(canvas_, &MapCanvas::CentreMoved, overview_, [this](int row, int col) {
        overview_->SetCentre({row, col});
    });
    auto* left = new QDockWidget(QStringLiteral("Übersicht"), this);
    left->setObjectName(QStringLiteral("overview"));
    left->setWidget(overview_);
    addDockWidget(Qt::LeftDockWidgetArea, left);

    fieldLabel_ = new QLabel;
    statusBar()->addPermanentWidget(fieldLabel_);
    // This has to follow the connection above, whose handler takes tile_ from the second palette
    // entry. tool_ is still Brush here, so the handler does not call ChooseTool, which needs the
    // tools_ that BuildMenus makes later.
    tileList_->setCurrentRow(1);
}

QWidget* EditorWindow::BuildObjectPanel()
{
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    objectList_ = new QListWidget;
    objectList_->setIconSize(QSize(40, 40));
    // The items go in palette order without a number of their own: the row is the index into
    // ObjectPalette that ChooseObject expects.
    for (size_t i = 0; i < std::size(ObjectPalette); ++i) {
        const ObjectEntry& e = ObjectPalette[i];
        auto* item = new QListWidgetItem(QString::fromUtf8(e.label.data(), int(e.label.size())));
        if (sheets_)
            item->setIcon(CellIcon(*sheets_, PaletteCell(e)));
        objectList_->addItem(item);
    }
    connect(objectList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            ChooseObject(row);
    });
    layout->addWidget(objectList_, 1);
    objectLabel_ = new QLabel;
    layout->addWidget(objectLabel_);
    auto* form = new QFormLayout;
    health_ = new QSpinBox;
    // The box cannot show 0, which is why the code that fills it raises the health to at least 1.
    health_->setRange(1, 1000000);
    strength_ = new QSpinBox;
    // The range matches the uint8_t that ApplyObjectValues stores it in.
    strength_->setRange(0, 255);
    facing_ = new QSpinBox;
    facing_->setRange(0, 7);
    form->addRow(QStringLiteral("Gesundheit:"), health_);
    form->addRow(QStringLiteral("Stärke:"), strength_);
    form->addRow(QStringLiteral("Blickrichtung (0–7):"), facing_);
    layout->addLayout(form);
    // editingFinished comes on Enter or when the box loses the focus, not from setValue. So
    // ShowObjectValues can fill the boxes without pushing a step, and typing 120 makes one change
    // instead of three.
    for (QSpinBox* box : {health_, strength_, facing_})
        connect(box, &QSpinBox::editingFinished, this, &EditorWindow::ApplyObjectValues);
    return panel;
}

QWidget* EditorWindow::BuildTextPanel()
{
    auto* panel = new QWidget;
    auto* form = new QFormLayout(panel);
    name_ = new QLineEdit;
    form->addRow(QStringLiteral("Name:"), name_);
    for (int i = 0; i < ek::BriefingLines; ++i) {
        brief_[i] = new QLineEdit;
        form->addRow(QStringLiteral("Einleitung %1:").arg(i + 1), brief_[i]);
    }
    footer_ = new QLineEdit;
    form->addRow(QStringLiteral("Fußzeile:"), footer_);
    // The briefing fields are named one by one: a change of ek::BriefingLines has to be carried
    // over here, or a line would lack its limit and its connection.
    for (QLineEdit* edit : {name_, brief_[0], brief_[1], brief_[2], brief_[3], brief_[4], footer_}) {
        // A character that Windows-1252 knows takes one byte there, so a limit on characters also
        // limits the bytes stored.
        edit->setMaxLength(ek::LevelTextCapacity);
        connect(edit, &QLineEdit::editingFinished, this, &EditorWindow::TakeTexts);
    }
    return panel;
}

// The edits made with the tools and panels reach the document through here, so that they can be
// undone. The stack takes ownership of the command and runs it at once; the command gets
// DocumentChanged as its callback. Steps made from one press of the brush share a stroke number,
// other steps pass 0.
void EditorWindow::Push(EditStep step, const QString& text, int stroke)
{
    // A step that changes nothing would still cost the user an undo and discard what could be
    // redone, so it is dropped.
    if (step.Empty())
        return;
    undo_.push(new StepCommand(d_, std::move(step), text, stroke, [this] { DocumentChanged(); }));
}

// Brings the views in line with d_. It has to run after any change of the document, undo included,
// since the widgets hold copies of its texts and values. It pushes no step itself.
void EditorWindow::DocumentChanged()
{
    canvas_->DocumentChanged();
    overview_->DocumentChanged();
    // Marks that there is something new for the autosave.
    autosaveDue_ = true;
    RunChecks();
    ShowTexts();
    ShowObjectValues();
    UpdateTitle();
}

void EditorWindow::RunChecks()
{
    // A level without a file is checked under a stand-by name, the same one CompileToScratch
    // passes on.
    const std::string name = path_.isEmpty() ? std::string("neu.lvl") : path_.toStdString();
    problems_ = CheckDocument(d_, name);
    problemList_->clear();
    std::vector<ek::Field> marks;
    for (const levelc::LevelProblem& p : problems_) {
        auto* item = new QListWidgetItem(QString::fromStdString(p.text), problemList_);
        item->setForeground(QColor(200, 0, 0));
        item->setData(Qt::UserRole, p.row);
        item->setData(Qt::UserRole + 1, p.col);
        // A problem without a place has a negative row. It is listed, but there is no field to
        // frame on the canvas.
        if (p.row >= 0)
            marks.push_back({p.row, p.col});
    }
    if (problems_.empty())
        problemList_->addItem(QStringLiteral("Keine Fehler: Schlüssel und Treppe sind erreichbar."));
    // Replaces the earlier marks, so an empty list takes the red frames away.
    canvas_->SetProblemFields(std::move(marks));
}

void EditorWindow::UpdateTitle()
{
    // The .lvl path comes first, then what was opened, then a fixed title for a new level.
    QString shown = path_.isEmpty() ? (openedFrom_.isEmpty() ? QStringLiteral("Neues Level") : openedFrom_) : path_;
    // Keeps what follows the last slash: "levels/keller.lvl" becomes "keller.lvl". A text without
    // a slash stays whole.
    shown = shown.section(QLatin1Char('/'), -1);
    // Both values go in with one arg call. With two calls in a row, a file name containing "%1"
    // would be filled in itself.
    setWindowTitle(
        QStringLiteral("%1%2 – Emberkeep-Level-Editor").arg(undo_.isClean() ? QString() : QStringLiteral("*"), shown));
}

void EditorWindow::ShowTexts()
{
    const ek::LevelInfo& info = d_.image.info;
    auto show = [](QLineEdit* edit, const ek::LevelText& text) {
        const QString now = FromCp1252(text.View());
        // setText moves the cursor to the end and clears the field's own undo history, so a field
        // that already shows the right text is left alone.
        if (edit->text() != now)
            edit->setText(now);
    };
    show(name_, info.name);
    for (int i = 0; i < ek::BriefingLines; ++i)
        show(brief_[i], info.briefing[i]);
    show(footer_, info.footer);
}

// What cannot be written in Windows-1252 becomes '?', as the game stores typed names.
void EditorWindow::TakeTexts()
{
    // Works on a copy, so that the document changes through the pushed step and not behind the
    // undo stack's back.
    ek::LevelInfo info = d_.image.info;
    auto take = [](ek::LevelText& text, const QLineEdit* edit) {
        const std::string bytes = ek::Utf8ToCp1252(edit->text().toStdString());
        // Compared as bytes in the level's encoding: "Höhle" has 5 bytes here but 6 in UTF-8. A
        // text that is the same is not set again.
        if (bytes != text.View())
            text.Set(bytes);
    };
    take(info.name, name_);
    for (int i = 0; i < ek::BriefingLines; ++i)
        take(info.briefing[i], brief_[i]);
    take(info.footer, footer_);
    Push(SetTexts(d_, info), QStringLiteral("Texte ändern"));
}

void EditorWindow::ChooseTool(Tool t)
{
    tool_ = t;
    // Needed when the choice comes from code, such as a paste or a click in a palette; after a
    // click on the tool itself the action is already checked.
    for (QAction* a : tools_->actions())
        if (a->data().toInt() == int(t))
            a->setChecked(true);
    // The frame belongs to the selection tool; with another tool the copy, cut and delete commands
    // find nothing selected.
    if (t != Tool::Select) {
        selection_.reset();
        canvas_->SetSelection(std::nullopt);
    }
}

void EditorWindow::ChooseTile(uint8_t tile)
{
    for (int row = 0; row < tileList_->count(); ++row)
        if (tileList_->item(row)->data(Qt::UserRole).toInt() == tile)
            tileList_->setCurrentRow(row);
    // Set here as well, for a tile that the palette does not list: the brush gets it although no
    // row matches.
    tile_ = tile;
    // Tab 0 is the tiles and tab 1 the objects, by the order of addTab in BuildPanels.
    tabs_->setCurrentIndex(0);
}

void EditorWindow::ChooseObject(int paletteIndex)
{
    if (paletteIndex < 0 || paletteIndex >= int(std::size(ObjectPalette)))
        return;
    objectEntry_ = paletteIndex;
    tabs_->setCurrentIndex(1);
    // Setting the row calls this method again through currentRowChanged. In that inner call the
    // row already matches, so it goes no deeper.
    if (objectList_->currentRow() != paletteIndex)
        objectList_->setCurrentRow(paletteIndex);
    // From here the boxes describe the next new object and no longer one on the map.
    chosenSlot_ = -1;
    const ObjectEntry& e = ObjectPalette[paletteIndex];
    health_->setValue(std::max(1, e.health));
    strength_->setValue(e.strength);
    facing_->setValue(1);
    ShowObjectValues();
    ChooseTool(Tool::Object);
}

void EditorWindow::ShowObjectValues()
{
    // An undo or a delete can take away the object the panel was showing. Slots 0 and 1 hold the
    // starts and are asked through HasStart, the others through their active flag; an empty slot
    // sends the panel back to new objects.
    if (chosenSlot_ >= 0 && (chosenSlot_ < 2 ? !HasStart(d_, chosenSlot_) : d_.image.objects[chosenSlot_].active == 0))
        chosenSlot_ = -1;
    // The values in the boxes are left as they are, so what the user entered for new objects lasts
    // from one placement to the next.
    if (chosenSlot_ < 0) {
        const ObjectEntry& e = ObjectPalette[objectEntry_];
        objectLabel_->setText(QStringLiteral("Neu: %1").arg(QString::fromUtf8(e.label.data(), int(e.label.size()))));
        health_->setEnabled(e.kind == ObjectKind::Creature);
        strength_->setEnabled(e.kind != ObjectKind::Item);
        facing_->setEnabled(e.kind != ObjectKind::Item);
        return;
    }
    const ek::GameObject& o = d_.image.objects[chosenSlot_];
    const std::string_view label = ObjectLabel(o, chosenSlot_);
    objectLabel_->setText(QStringLiteral("%1 (Zeile %2, Spalte %3)")
                              .arg(QString::fromUtf8(label.data(), int(label.size())))
                              .arg(o.row)
                              .arg(o.col));
    // A negative facing means that the object has none, and then its strength is not offered
    // either.
    const int facing = FacingOf(o, chosenSlot_);
    const bool creature = chosenSlot_ >= 2 && ek::IsCreatureType(o.type);
    health_->setEnabled(creature);
    strength_->setEnabled(facing >= 0);
    facing_->setEnabled(facing >= 0);
    if (creature)
        health_->setValue(std::max(1, o.health));
    if (facing >= 0) {
        strength_->setValue(o.strength);
        facing_->setValue(facing);
    }
}

// The values go into the chosen object, as the compiler would build its record.
void EditorWindow::ApplyObjectValues()
{
    // Without a chosen object the values simply wait in the boxes until PlaceChosenObject reads
    // them.
    if (chosenSlot_ < 0)
        return;
    const ek::GameObject& o = d_.image.objects[chosenSlot_];
    if (FacingOf(o, chosenSlot_) < 0)
        return;
    ek::GameObject changed = o;
    changed.strength = uint8_t(strength_->value());
    if (chosenSlot_ < 2) {
        // For a start the frame is the facing alone.
        changed.frame = uint8_t(facing_->value());
    } else {
        // Elsewhere the cells of the types follow one another, so the type has to be counted in:
        // type 2 facing 3 gives 2 * CellsPerCreature + 3. The bare facing would show type 0.
        changed.frame = uint8_t(o.type * ek::CellsPerCreature + facing_->value());
        changed.health = health_->value();
    }
    Push(SetSlot(d_, chosenSlot_, changed), QStringLiteral("Werte ändern"));
}

} // namespace editor
