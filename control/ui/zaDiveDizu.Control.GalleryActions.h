#pragma once

// The actions that feed the ribbon's galleries: paper sizes and page-margin presets with
// descriptions in the control's unit, and the quick styles that mirror the document's
// styles. A gallery fills its group once, asks for the value to highlight and hands back
// the value of a clicked item.

#include "control/ui/zaDiveDizu.Control.Actions.h"
#include "control/ui/zaDiveDizu.Control.Gallery.h"
#include "foundation/zaDiveDizu.Utils.Types.h"

#include <QPointer>

class TdxProcessPaperSizeGalleryCommand;
class TdxProcessPageMarginsGalleryCommand;
class TdxStyleBase;
class TdxStyleCollectionBase;
enum class TdxStyleType : uint8_t;

class TzaDiveDizuControlCustomGalleryAction : public TzaDiveDizuControlAction, public IdxLocalizerListener {
public:
  TzaDiveDizuControlCustomGalleryAction(std::string_view AName, QObject* AOwner);
  ~TzaDiveDizuControlCustomGalleryAction() override;

  // Null when nothing is to be highlighted.
  virtual QVariant GetValue() = 0;
  virtual void SetValue(const QVariant& AValue) = 0;
  // A new group of the gallery's collection becomes the action's; the fixed galleries add their items.
  virtual void PopulateGalleryInfo(IdxActionGalleryInfo& AInfo);
  void TranslationChanged() override;

  // Binds ATarget and, when it is another editing control, makes the gallery commands for it anew.
  void UpdateTarget(QObject* ATarget) override;

  // Takes the group of a gallery of the same class; another class's group would list foreign items.
  void Assign(const TzaDiveDizuControlCustomGalleryAction& ASource);
  TdxCustomGalleryGroup* GalleryGroup() const { return FGalleryGroup.data(); }
  void SetGalleryGroup(TdxCustomGalleryGroup* AValue) { FGalleryGroup = AValue; }
  // The stored "GalleryGroup" property: the group's name, empty without one.
  QString StoredGalleryGroupName() const;
  // Looks AName up in the owner chain; a name that finds none leaves the action without a group.
  void LoadGalleryGroup(const QString& AName);
  // The component of that name in the owner chain while the owners are windows; raises the
  // invalid-cast error when it is no gallery group.
  TdxCustomGalleryGroup* FindGalleryGroup(const QString& AName) const;
  static TdxCustomGalleryItem* FindGalleryGroupItem(TdxCustomGalleryGroup* AGroup, const QVariant& AActionIndex);
  // Inch without a control or while the control's unit is Document.
  TzaDiveDizuDocumentUnit GetDiveDizuMeasurementUnit() const;

protected:
  virtual void CreateGalleryCommands() = 0;
  virtual void DestroyGalleryCommands() = 0;
  virtual void UpdateGalleryContentResourceStrings() {}
  // The descriptions follow a change of the control's unit.
  void CheckMeasurementUnit();

private:
  TzaDiveDizuDocumentUnit FLastMeasurementUnit = TzaDiveDizuDocumentUnit::Document;
  QPointer<TdxCustomGalleryGroup> FGalleryGroup;
  // Only the bound control's removal frees the gallery commands.
  QMetaObject::Connection FControlDestroyed;
};

// A gallery over a command kept for the bound control.
template <class TCommand>
class TzaDiveDizuControlCommandGalleryAction : public TzaDiveDizuControlCustomGalleryAction {
public:
  using TzaDiveDizuControlCustomGalleryAction::TzaDiveDizuControlCustomGalleryAction;
  ~TzaDiveDizuControlCommandGalleryAction() override = default;

protected:
  void CreateGalleryCommands() override {
    FCommand.reset(dynamic_cast<TCommand*>(CreateCommand(GetDiveDizuControl()).release()));
  }
  void DestroyGalleryCommands() override { FCommand.reset(); }
  TCommand* Command() const { return FCommand.get(); }

private:
  std::unique_ptr<TCommand> FCommand;
};

class TzaDiveDizuControlPaperSizeGallery final
    : public TzaDiveDizuControlCommandGalleryAction<TdxProcessPaperSizeGalleryCommand> {
public:
  explicit TzaDiveDizuControlPaperSizeGallery(QObject* AOwner = nullptr);
  ~TzaDiveDizuControlPaperSizeGallery() override;

  QVariant GetValue() override;
  void SetValue(const QVariant& AValue) override;
  void PopulateGalleryInfo(IdxActionGalleryInfo& AInfo) override;
  // Width and height in the gallery's unit: "%f %s x %f %s".
  TdxString GetPaperDescription(TzaDiveDizuPaperKind APaperKind) const;

protected:
  void UpdateGalleryContentResourceStrings() override;
};

class TzaDiveDizuControlPageMarginsGallery final
    : public TzaDiveDizuControlCommandGalleryAction<TdxProcessPageMarginsGalleryCommand> {
public:
  explicit TzaDiveDizuControlPageMarginsGallery(QObject* AOwner = nullptr);
  ~TzaDiveDizuControlPageMarginsGallery() override;

  QVariant GetValue() override;
  void SetValue(const QVariant& AValue) override;
  void PopulateGalleryInfo(IdxActionGalleryInfo& AInfo) override;
  // Two lines of tab-separated columns: top and bottom, then left and right.
  TdxString GetMarginsDescription(int32_t APreset) const;

protected:
  void UpdateGalleryContentResourceStrings() override;
};

// ---- style galleries ----

// Mirrors styles of the bound document in its group: rebuilt at an update only when a
// style was added, removed or renamed; enabled while the group has items.
class TzaDiveDizuControlCustomStylesGalleryAction : public TzaDiveDizuControlCustomGalleryAction {
public:
  using TzaDiveDizuControlCustomGalleryAction::TzaDiveDizuControlCustomGalleryAction;

  void UpdateTarget(QObject* ATarget) override;

protected:
  void CreateGalleryCommands() override {}
  void DestroyGalleryCommands() override {}
  void DoUpdateState() override;

  virtual void AddGalleryGroupItem(const TdxStyleBase& AStyle);
  virtual bool CanAddGalleryGroupItem(const TdxStyleBase& AStyle) const;
  virtual bool CanDeleteGalleryGroupItem(const TdxCustomGalleryItem& AItem, TdxStyleType AStyleType) const;
  virtual QImage CreateStylePreview(const TdxStyleBase& AStyle) const = 0;
  virtual bool IsGalleryGroupItemForStyleExists(const TdxStyleBase& AStyle) const;
  virtual bool IsGalleryGroupUpdateNeeded() const = 0;
  virtual bool IsStyleOfGalleryGroupItemExists(const TdxCustomGalleryItem& AItem, TdxStyleType AStyleType) const;
  virtual bool IsStylesUpdateNeeded(TdxStyleType AStyleType) const;
  virtual TdxStyleCollectionBase* GetStylesBy(TdxStyleType AStyleType) const;
  virtual void PopulateStyles(TdxStyleType AStyleType);
  virtual void UpdateGalleryGroup() = 0;
};

class TzaDiveDizuControlQuickStylesGallery final : public TzaDiveDizuControlCustomStylesGalleryAction {
public:
  explicit TzaDiveDizuControlQuickStylesGallery(QObject* AOwner = nullptr);

  // The name of the selection's style.
  QVariant GetValue() override;
  // The paragraph style of that name, else the character style; as one command.
  void SetValue(const QVariant& AValue) override;
  // The paragraph or character style all the selected runs share; none otherwise.
  TdxStyleBase* GetActiveStyle() const;
  // The text the preview shows under its sample: "¶ " and the name for a paragraph style.
  static TdxString PreviewText(const TdxStyleBase& AStyle);

protected:
  // Also unavailable where no style can be applied: read-only, protected or not allowed.
  void DoUpdateState() override;
  bool CanAddGalleryGroupItem(const TdxStyleBase& AStyle) const override;
  QImage CreateStylePreview(const TdxStyleBase& AStyle) const override;
  bool IsGalleryGroupUpdateNeeded() const override;
  void UpdateGalleryGroup() override;
};

class TdxDocumentModel;
class TdxTable;
class IzaDiveDizuTable;

// The table styles, each previewed on a 5 x 5 table of a scratch document.
class TzaDiveDizuControlTableStylesGallery final : public TzaDiveDizuControlCustomStylesGalleryAction {
public:
  explicit TzaDiveDizuControlTableStylesGallery(QObject* AOwner = nullptr);
  ~TzaDiveDizuControlTableStylesGallery() override;

  // The style name every styled selected table shares; Null otherwise.
  QVariant GetValue() override;
  // Every selected table takes the document's table style of that name.
  void SetValue(const QVariant& AValue) override;
  TdxString GetActiveStyleName() const;

  using TTablesProc = std::function<void(const std::vector<TdxApiRef<IzaDiveDizuTable>>& AFullySelectedTables,
                                         IzaDiveDizuTable* AStartTable, IzaDiveDizuTable* AEndTable)>;
  // For each selected range: the tables wholly inside it, and the tables its start and end
  // lie in when those are not its first or last table.
  void ForEachSelection(const TTablesProc& AProc) const;

protected:
  QImage CreateStylePreview(const TdxStyleBase& AStyle) const override;
  bool IsGalleryGroupUpdateNeeded() const override;
  void UpdateGalleryGroup() override;

private:
  // Alive only while the group is rebuilt.
  std::unique_ptr<TdxDocumentModel> FTempDocumentModel;
  TdxTable* FTempTable = nullptr;
};
