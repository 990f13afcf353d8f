#include "control/ui/zaDiveDizu.Control.GalleryActions.h"

#include "control/zaDiveDizu.Control.GalleryCommands.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "platform/Platform.Cursor.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

TdxStyleType TypeOfTag(int32_t ATag) { return static_cast<TdxStyleType>(ATag); }

// The character properties a style carries itself; none for the other kinds.
const TdxCharacterProperties* OwnCharacterProperties(const TdxStyleBase& AStyle) {
  if (const auto* paragraphStyle = dynamic_cast<const TdxParagraphStyle*>(&AStyle))
    return &paragraphStyle->CharacterProperties();
  if (const auto* characterStyle = dynamic_cast<const TdxCharacterStyle*>(&AStyle))
    return &characterStyle->CharacterProperties();
  return nullptr;
}

QFont SampleFont(const TdxCharacterProperties& AProperties) {
  QFont result(QString::fromStdU16String(AProperties.GetFontName()));
  result.setPointSize(std::max(1, AProperties.GetDoubleFontSize() / 2));
  result.setBold(AProperties.GetFontBold());
  result.setItalic(AProperties.GetFontItalic());
  result.setUnderline(AProperties.GetFontUnderlineType() != TzaDiveDizuUnderlineType{});
  return result;
}

}  // namespace

// ---- TzaDiveDizuControlCustomStylesGalleryAction ----

void TzaDiveDizuControlCustomStylesGalleryAction::UpdateTarget(QObject* ATarget) {
  TzaDiveDizuControlCustomGalleryAction::UpdateTarget(ATarget);
  TdxCustomGalleryGroup* group = GalleryGroup();
  if (!GetDiveDizuControl() || !group || !IsGalleryGroupUpdateNeeded()) return;
  {
    const TdxHourglassCursor hourglass;
    group->BeginUpdate();
    const TdxFinally endUpdate([group] { group->EndUpdate(); });
    UpdateGalleryGroup();
  }
  // Enabled follows the items at once, not only at the next update.
  UpdateState();
}

void TzaDiveDizuControlCustomStylesGalleryAction::DoUpdateState() {
  TzaDiveDizuControlCustomGalleryAction::DoUpdateState();
  const TdxCustomGalleryGroup* group = GalleryGroup();
  setEnabled(group && group->ItemCount() > 0);
}

TdxStyleCollectionBase* TzaDiveDizuControlCustomStylesGalleryAction::GetStylesBy(TdxStyleType AStyleType) const {
  TdxCustomDiveDizuControl* control = GetDiveDizuControl();
  if (!control) return nullptr;
  TdxDocumentModel& model = *control->GetDocumentModel();
  switch (AStyleType) {
    case TdxStyleType::ParagraphStyle: return model.GetParagraphStyles();
    case TdxStyleType::CharacterStyle: return model.GetCharacterStyles();
    case TdxStyleType::TableStyle: return model.GetTableStyles();
    default: return nullptr;
  }
}

bool TzaDiveDizuControlCustomStylesGalleryAction::IsGalleryGroupItemForStyleExists(const TdxStyleBase& AStyle) const {
  const TdxCustomGalleryGroup& group = *GalleryGroup();
  for (int32_t i = 0; i < group.ItemCount(); ++i) {
    const TdxCustomGalleryItem& item = group.Item(i);
    if (item.Caption == AStyle.StyleName() && TypeOfTag(item.Tag) == AStyle.GetType()) return true;
  }
  return false;
}

bool TzaDiveDizuControlCustomStylesGalleryAction::CanAddGalleryGroupItem(const TdxStyleBase& AStyle) const {
  return !AStyle.Deleted() && !IsGalleryGroupItemForStyleExists(AStyle);
}

bool TzaDiveDizuControlCustomStylesGalleryAction::IsStyleOfGalleryGroupItemExists(const TdxCustomGalleryItem& AItem,
                                                                                  TdxStyleType AStyleType) const {
  const TdxStyleCollectionBase* styles = GetStylesBy(AStyleType);
  if (!styles) return false;
  for (int32_t i = 0; i < styles->Count(); ++i) {
    const TdxStyleBase& style = *styles->GetItem(i);
    // A deleted style stays in its collection, flagged.
    if (!style.Deleted() && style.StyleName() == AItem.Caption && style.GetType() == TypeOfTag(AItem.Tag)) return true;
  }
  return false;
}

bool TzaDiveDizuControlCustomStylesGalleryAction::CanDeleteGalleryGroupItem(const TdxCustomGalleryItem& AItem,
                                                                            TdxStyleType AStyleType) const {
  return TypeOfTag(AItem.Tag) == AStyleType && !IsStyleOfGalleryGroupItemExists(AItem, AStyleType);
}

bool TzaDiveDizuControlCustomStylesGalleryAction::IsStylesUpdateNeeded(TdxStyleType AStyleType) const {
  const TdxStyleCollectionBase* styles = GetStylesBy(AStyleType);
  if (!styles) return false;
  for (int32_t i = 0; i < styles->Count(); ++i)
    if (CanAddGalleryGroupItem(*styles->GetItem(i))) return true;
  const TdxCustomGalleryGroup& group = *GalleryGroup();
  for (int32_t i = group.ItemCount() - 1; i >= 0; --i)
    if (CanDeleteGalleryGroupItem(group.Item(i), AStyleType)) return true;
  return false;
}

void TzaDiveDizuControlCustomStylesGalleryAction::PopulateStyles(TdxStyleType AStyleType) {
  const TdxStyleCollectionBase* styles = GetStylesBy(AStyleType);
  if (!styles) return;
  for (int32_t i = 0; i < styles->Count(); ++i)
    if (CanAddGalleryGroupItem(*styles->GetItem(i))) AddGalleryGroupItem(*styles->GetItem(i));
  TdxCustomGalleryGroup& group = *GalleryGroup();
  for (int32_t i = group.ItemCount() - 1; i >= 0; --i)
    if (CanDeleteGalleryGroupItem(group.Item(i), AStyleType)) group.DeleteItem(i);
}

void TzaDiveDizuControlCustomStylesGalleryAction::AddGalleryGroupItem(const TdxStyleBase& AStyle) {
  TdxCustomGalleryItem& item = GalleryGroup()->AddItem();
  item.Caption = AStyle.StyleName();
  item.Glyph = CreateStylePreview(AStyle);
  item.GlyphSourceDpi = 96;
  item.Tag = static_cast<int32_t>(AStyle.GetType());
  item.ActionIndex = QString::fromStdU16String(AStyle.StyleName());
}

// ---- TzaDiveDizuControlQuickStylesGallery ----

TzaDiveDizuControlQuickStylesGallery::TzaDiveDizuControlQuickStylesGallery(QObject* AOwner)
    : TzaDiveDizuControlCustomStylesGalleryAction("TzaDiveDizuControlQuickStylesGallery", AOwner) {}

bool TzaDiveDizuControlQuickStylesGallery::CanAddGalleryGroupItem(const TdxStyleBase& AStyle) const {
  return TzaDiveDizuControlCustomStylesGalleryAction::CanAddGalleryGroupItem(AStyle) && AStyle.Primary();
}

bool TzaDiveDizuControlQuickStylesGallery::IsGalleryGroupUpdateNeeded() const {
  return IsStylesUpdateNeeded(TdxStyleType::ParagraphStyle) || IsStylesUpdateNeeded(TdxStyleType::CharacterStyle);
}

void TzaDiveDizuControlQuickStylesGallery::UpdateGalleryGroup() {
  PopulateStyles(TdxStyleType::ParagraphStyle);
  PopulateStyles(TdxStyleType::CharacterStyle);
}

TdxString TzaDiveDizuControlQuickStylesGallery::PreviewText(const TdxStyleBase& AStyle) {
  const TdxString& name = AStyle.LocalizedStyleName();
  return AStyle.GetType() == TdxStyleType::ParagraphStyle ? u"\u00B6 " + name : name;
}

QImage TzaDiveDizuControlQuickStylesGallery::CreateStylePreview(const TdxStyleBase& AStyle) const {
  QImage result(64, 48, QImage::Format_ARGB32_Premultiplied);
  result.fill(Qt::transparent);
  QPainter painter(&result);
  const QRect bounds = result.rect().adjusted(3, 3, -3, -3);
  const QFontMetrics metrics(painter.font());
  const QRect nameBounds(bounds.left(), bounds.bottom() - metrics.height() + 1, bounds.width(), metrics.height());
  painter.setPen(Qt::black);
  painter.drawText(nameBounds, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdU16String(PreviewText(AStyle)));
  if (const TdxCharacterProperties* properties = OwnCharacterProperties(AStyle)) {
    painter.setFont(SampleFont(*properties));
    const TdxAlphaColor color = properties->GetForeColor();
    painter.setPen(TdxAlphaColors::IsTransparentOrEmpty(color) ? QColor(Qt::black) : QColor::fromRgba(color));
  }
  const QRect sampleBounds(bounds.left(), bounds.top(), bounds.width(), nameBounds.top() - 3 - bounds.top());
  painter.drawText(sampleBounds, Qt::AlignCenter, QStringLiteral("AaBbCcDd"));
  return result;
}

TdxStyleBase* TzaDiveDizuControlQuickStylesGallery::GetActiveStyle() const {
  TdxCustomDiveDizuControl* control = GetDiveDizuControl();
  if (!control) return nullptr;
  TdxDocumentModel& model = *control->GetDocumentModel();
  TdxPieceTable& pieceTable = *model.GetActivePieceTable();
  const TdxRunInfo& interval = model.GetSelection()->GetInterval();
  const int32_t firstRun = interval.GetNormalizedStart().RunIndex();
  const int32_t lastRun = interval.GetNormalizedEnd().RunIndex();
  const TdxTextRunBase& first = *pieceTable.GetRuns()->GetItem(firstRun);
  const int32_t paragraphStyle = first.GetParagraph()->ParagraphStyleIndex();
  const int32_t characterStyle = first.CharacterStyleIndex();
  bool sameParagraphStyle = true;
  bool sameCharacterStyle = true;
  bool defaultCharacterStyle = true;
  for (int32_t i = firstRun; i <= lastRun; ++i) {
    const TdxTextRunBase& run = *pieceTable.GetRuns()->GetItem(i);
    sameParagraphStyle = sameParagraphStyle && run.GetParagraph()->ParagraphStyleIndex() == paragraphStyle;
    sameCharacterStyle = sameCharacterStyle && run.CharacterStyleIndex() == characterStyle;
    defaultCharacterStyle = defaultCharacterStyle && run.CharacterStyleIndex() == 0;
  }
  if (sameParagraphStyle && defaultCharacterStyle) return model.GetParagraphStyles()->GetItem(paragraphStyle);
  if (sameCharacterStyle) return model.GetCharacterStyles()->GetItem(characterStyle);
  return nullptr;
}

QVariant TzaDiveDizuControlQuickStylesGallery::GetValue() {
  const TdxStyleBase* style = GetActiveStyle();
  return style ? QVariant(QString::fromStdU16String(style->StyleName())) : QVariant();
}

void TzaDiveDizuControlQuickStylesGallery::SetValue(const QVariant& AValue) {
  TdxCustomDiveDizuControl* control = GetDiveDizuControl();
  if (!control) return;
  TdxDocumentModel& model = *control->GetDocumentModel();
  const TdxString name = AValue.toString().toStdU16String();
  TdxStyleBase* style = model.GetParagraphStyles()->GetStyleByName(name);
  if (!style) style = model.GetCharacterStyles()->GetStyleByName(name);
  if (!style) return;
  TdxApplyQuickStyleCommand command(control, style);
  command.SetCommandSourceType(TdxCommandSourceType::Menu);
  command.Execute();
}

void TzaDiveDizuControlQuickStylesGallery::DoUpdateState() {
  TzaDiveDizuControlCustomStylesGalleryAction::DoUpdateState();
  if (!isEnabled()) return;
  // Where no style can be applied (read-only, protected, style capability off) the gallery is unavailable.
  TdxCustomDiveDizuControl* control = GetDiveDizuControl();
  TdxApplyQuickStyleCommand command(control, control->GetDocumentModel()->GetParagraphStyles()->DefaultItem());
  const TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
  command.UpdateUIState(state.Get());
  setEnabled(state->GetEnabled());
}
