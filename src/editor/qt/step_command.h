// An edit step on Qt's undo stack: redo applies it to the document, undo reverts it, and the dabs of one
// paint stroke (the same stroke number) merge into one step. Pushed by the editor window's tools.
#pragma once
#include <QUndoCommand>
#include <functional>

#include "editor/edit_step.h"

namespace editor {

class StepCommand : public QUndoCommand {
public:
    // changed runs after every apply and revert; stroke 0 merges with nothing.
    StepCommand(LevelDocument& d, EditStep step, const QString& text, int stroke, std::function<void()> changed);

    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    LevelDocument& d_;
    EditStep step_;
    int stroke_;
    std::function<void()> changed_;
};

} // namespace editor
