/*
 * Lets Qt's undo stack apply, revert and merge edit steps; pushing a command already runs redo, so
 * the push itself makes the edit.
 */
#include "editor/qt/step_command.h"

namespace editor {

constexpr int StrokeCommandId = 1;

StepCommand::StepCommand(LevelDocument& d, EditStep step, const QString& text, int stroke,
                         std::function<void()> changed)
    : d_(d), step_(std::move(step)), stroke_(stroke), changed_(std::move(changed))
{
    setText(text);
}

void StepCommand::redo()
{
    ApplyStep(d_, step_);
    changed_();
}

void StepCommand::undo()
{
    RevertStep(d_, step_);
    changed_();
}

int StepCommand::id() const { return stroke_ > 0 ? StrokeCommandId : -1; }

bool StepCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const StepCommand*>(other);
    if (next->stroke_ != stroke_)
        return false;
    // Qt has run the other command's redo by now, so only the record is merged.
    MergeStep(step_, next->step_);
    return true;
}

} // namespace editor
