#pragma once

// The Paragraph dialog: alignment, outline level, indents, spacing, line spacing and
// the pagination flags of the selected paragraphs. A value mixed across them shows
// empty (no list item, an empty editor, a greyed check box) and is applied only when
// the user fills it in. Its Tabs button opens the Tabs dialog with this dialog as owner.

#include "dialogs/ui/zaDiveDizu.Dialogs.DialogForm.h"
#include "dialogs/zaDiveDizu.Dialogs.Paragraph.h"
#include "dialogs/zaDiveDizu.Dialogs.Tabs.h"

#include <variant>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

class TzaDiveDizuParagraphDialogForm : public TzaDiveDizuParametersDialogForm<TdxParagraphFormControllerParameters>,
                                       public IdxFormOwner {
public:
  using TLineSpacingType = TzaDiveDizuParagraphLineSpacing;

  explicit TzaDiveDizuParagraphDialogForm(QWidget* AOwner = nullptr);
  ~TzaDiveDizuParagraphDialogForm() override;

  void Initialize(const TdxFormControllerParameters& AParameters) override;

  // ---- the owner form of the Tabs dialog ----
  const IdxDocumentModelUnitConverter& GetUnitConverter() const override;
  void Hide() override { hide(); }
  void Show() override { show(); }
  void Close() override { close(); }

  TdxParagraphFormController& ParagraphController() const {
    return *static_cast<TdxParagraphFormController*>(Controller());
  }

  QTabWidget* tabs;
  QWidget* lcgIndentsAndSpacing;
  QWidget* lcgLineAndPageBreaks;
  QComboBox* edtAlignment;
  QComboBox* ccbOutlineLevel;
  TdxMeasurementUnitEdit* seLeftIndent;
  TdxMeasurementUnitEdit* seRightIndent;
  QComboBox* ccbFirstLineIndentType;
  TdxMeasurementUnitEdit* seFirstLineIndent;
  TdxMeasurementUnitEdit* seSpacingBefore;
  TdxMeasurementUnitEdit* seSpacingAfter;
  QComboBox* ccbLineSpacing;
  TdxMeasurementUnitEdit* seAtSpacing;
  QCheckBox* cbContextualSpacing;
  QCheckBox* cbKeepLinesTogether;
  QCheckBox* cbPageBreakBefore;
  QPushButton* btnTabs;
  QPushButton* btnOK;
  QPushButton* btnCancel;

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) override;
  void ApplyLocalization() override;
  void InitializeForm() override;

private:
  void BeginUpdate();
  void EndUpdate();
  template <class F>
  void InUpdate(F AAction) {
    BeginUpdate();
    try {
      AAction();
    } catch (...) {
      EndUpdate();
      throw;
    }
    EndUpdate();
  }
  void SubscribeEvents();
  void UnsubscribeEvents();
  void SetUpUnitEditors();
  void RefreshLineSpacingMeasurementUnit(TdxNullableValue<TLineSpacingType> AType, bool AForce);

  void LoadParagraphPropertiesIntoControls();
  void LoadParagraphIndentation();
  void LoadParagraphSpacing();
  void UpdateParagraphPropertiesFromControls();
  void UpdateParagraphIndentation();
  void UpdateParagraphSpacing();
  bool ValidateFromControls();
  bool ValidateEditor(TdxMeasurementUnitEdit* AEdit);

  template <class E>
  TdxNullableValue<E> GetItemValue(QComboBox* ACombo) const;
  TdxNullableValue<int32_t> GetIntegerValue(TdxMeasurementUnitEdit* AEdit) const;
  void SetAtValue(const std::variant<int32_t, float>& AValue);

  void FirstLineIndentTypeChanged();
  void FirstLineIndentChanged();
  void LineSpacingTypeChanged();
  void AtSpacingChanged();
  void BtnOKClick();
  void BtnTabsClick();

  // The At value kept for Exactly and At least (model units) and for Multiple.
  int32_t FLastAtValueExactly = 240;
  float FLastAtValueMultiple = 3;
  TdxNullableValue<TLineSpacingType> FLastLineSpacingType;
  int32_t FLockCount = 0;
};

void RegisterParagraphDialogForm();
