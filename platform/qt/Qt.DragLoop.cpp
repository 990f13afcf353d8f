/*
 * Runs a drag from a source widget through QDrag and returns the effect the target performed. One
 * table translates between Qt's drop actions and the engine's effects, both for the allowed set
 * and for feedback during the drag.
 */
#include "platform/qt/Qt.DragLoop.h"

#include "platform/qt/Qt.Clipboard.h"

#include <QDrag>
#include <QWidget>

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<Qt::DropAction, uint32_t>, 3> Actions{{
    {Qt::MoveAction, TdxDropEffects::Move},
    {Qt::CopyAction, TdxDropEffects::Copy},
    {Qt::LinkAction, TdxDropEffects::Link},
}};

Qt::DropActions ToDropActions(uint32_t AEffects) {
  Qt::DropActions result;
  for (const auto& entry : Actions)
    if (AEffects & entry.second) result |= entry.first;
  return result;
}

// Takes a single action, not a set; one outside the table, such as Qt::IgnoreAction after a
// cancelled drag, becomes None.
uint32_t ToEffects(Qt::DropAction AAction) {
  for (const auto& entry : Actions)
    if (entry.first == AAction) return entry.second;
  return TdxDropEffects::None;
}

}  // namespace

uint32_t TdxQtDragLoop::DoDragDrop(IdxDropSource& ASource, std::shared_ptr<IDataObject> AData,
                                   uint32_t AAllowedEffects) {
  auto* window = static_cast<QWidget*>(ASource.GetSourceWindow());
  if (!window || !AData) return TdxDropEffects::None;
  auto* drag = new QDrag(window);
  // The drag owns the MIME data, which in turn keeps the data object alive.
  drag->setMimeData(CreateMimeData(std::move(AData)));
  // The source is not heard of once the loop is over, though Qt deletes the drag later.
  const QMetaObject::Connection feedback = QObject::connect(
      drag, &QDrag::actionChanged, window, [&ASource](Qt::DropAction AAction) { ASource.GiveFeedback(ToEffects(AAction)); });
  // Blocks until the drop or cancellation; feedback reaches ASource from inside this call.
  const Qt::DropAction performed = drag->exec(ToDropActions(AAllowedEffects));
  QObject::disconnect(feedback);
  return ToEffects(performed);
}

void InstallQtDragLoop() { SetDragLoop(std::make_shared<TdxQtDragLoop>()); }
