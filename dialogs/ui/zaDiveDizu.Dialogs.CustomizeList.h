#pragma once

// The three Customize dialogs of the list chosen in Bullets and Numbering: bulleted
// (bullet character, font, positions), numbered (format, style, start, alignment,
// positions, font) and outline numbered (the same per level, and what follows the
// number). They edit private copies of the levels of a private copy of the list and
// copy them back on OK; the owner then applies the list.

#include "dialogs/ui/zaDiveDizu.Dialogs.CustomDialogForm.h"
#include "dialogs/zaDiveDizu.Dialogs.NumberingListForm.h"
#include "model/zaDiveDizu.DocumentModel.DialogParameters.h"

#include <QFrame>

#include <array>
#include <memory>
#include <vector>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class TdxDisplayFormatHelper;
class TdxNumberFormatEditor;
class TdxOrdinalBasedNumberConverter;

class TzaDiveDizuCustomNumberingListForm : public TzaDiveDizuCustomDialogForm {
public:
  explicit TzaDiveDizuCustomNumberingListForm(QWidget* AOwner = nullptr);

  void Initialize(const TdxFormControllerParameters& AParameters) override;
  TdxBulletedListFormController& GetController() const {
    return static_cast<TdxBulletedListFormController&>(*Controller());
  }
  // Every enabled measurement edit holds a valid value.
  virtual bool IsValid();
  // Copies the edited levels into the list and ends with OK.
  virtual void ApplyChanges();
  // OK, the button: closes only with valid values.
  virtual void TryClose();

  QPushButton* btnOk;
  QPushButton* btnCancel;
  QPushButton* btnFont;
  TdxMeasurementUnitEdit* edtAligned;
  TdxMeasurementUnitEdit* edtIndent;

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) override;
  void UpdateFormCore() override;
  void SubscribeControlsEvents() override;
  void UnsubscribeControlsEvents() override;
  void ShowFontForm();
  // The position group captions, the bulleted dialog's own or the numbered ones.
  void SetPositionCaptions(const TdxString& ANumberPosition, const TdxString& AAlignedAt,
                           const TdxString& ATextPosition, const TdxString& AIndentAt);
  // Where a dialog puts its own rows, above the positions.
  QHBoxLayout* ContentLayout() const { return FContent; }

private:
  int32_t CalculateFirstLineIndent() const;
  void AlignedIndentPropertiesChange();

  QHBoxLayout* FContent;
  QGroupBox* FNumberPosition;
  QGroupBox* FTextPosition;
  QLabel* FAlignedAtLabel;
  QLabel* FIndentAtLabel;
};

// ---- bulleted ----

// A one-character box; exactly one of the six is active.
class TdxBulletSymbolBox : public QFrame {
public:
  explicit TdxBulletSymbolBox(QWidget* AParent = nullptr);
  void SetSymbol(const TdxSymbolProperties& AValue);
  const TdxSymbolProperties& Symbol() const { return FSymbol; }
  bool Active() const { return FActive; }
  void SetActive(bool AValue);

  std::function<void()> OnActivate;
  std::function<void()> OnDoubleClick;
  std::function<void(int32_t ADelta)> OnMove;

protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;

private:
  TdxSymbolProperties FSymbol;
  bool FActive = false;
};

// The six bullet slots, shared by every dialog of the process.
class TdxBulletedListFormHelper {
public:
  static constexpr int32_t SlotCount = 6;
  static std::array<TdxSymbolProperties, SlotCount>& SymbolsProperties();
  // The slot of ASymbol, searched from the last down; -1 when it is in none.
  static int32_t GetActiveSymbolIndex(const TdxSymbolProperties& ASymbol);
  // The slot the edited bullet takes: its own, or slot 1 which it replaces.
  static int32_t CreateBulletCharacters(const TdxBulletedListFormController& AController);
};

class TzaDiveDizuBulletedListDialogForm : public TzaDiveDizuCustomNumberingListForm {
public:
  explicit TzaDiveDizuBulletedListDialogForm(QWidget* AOwner = nullptr);

  int32_t GetSelectedIndex() const { return FSelectedIndex; }
  // Activates box AIndex and writes its bullet into the edited level.
  void SetSelectedIndex(int32_t AIndex);
  TdxBulletSymbolBox* SymbolBox(int32_t AIndex) const { return FSymbolListBoxes.at(AIndex); }
  void ApplySymbolProperties(const TdxSymbolProperties& ASymbol);

  QPushButton* btnCharacter;

protected:
  void ApplyLocalization() override;
  void InitializeForm() override;
  void keyPressEvent(QKeyEvent* AEvent) override;

private:
  void ExchangeSelectedListBox(int32_t AIndex);
  void BulletCharacterControlSelectedIndexChanged();

  std::vector<TdxBulletSymbolBox*> FSymbolListBoxes;
  QGroupBox* FBulletCharacter;
  int32_t FSelectedIndex = 0;
};

// ---- numbered and outline numbered ----

class TzaDiveDizuCustomSimpleNumberingListForm : public TzaDiveDizuCustomNumberingListForm {
public:
  explicit TzaDiveDizuCustomSimpleNumberingListForm(QWidget* AOwner = nullptr);
  ~TzaDiveDizuCustomSimpleNumberingListForm() override;

  TdxSimpleNumberingListController& GetController() const {
    return static_cast<TdxSimpleNumberingListController&>(*Controller());
  }
  bool IsCloseForm() const { return FIsCloseForm; }
  void ApplyChanges() override;
  void TryClose() override;
  // "1,2,3..." for Decimal and so on: the numbers 1 to 3 in the format, in English.
  static TdxString GetNumberStyleCaption(TzaDiveDizuNumberingFormat AFormat);
  TdxDisplayFormatHelper& DisplayFormatHelper() const { return *FDisplayFormatHelper; }

  TdxNumberFormatEditor* edtNumberFormat;
  QLabel* lblNumberFormat;
  QLabel* lblNumberStyle;
  QComboBox* cmbDisplayFormat;
  TdxSpinEdit* edStart;
  QComboBox* cmbNumberingAlignment;

protected:
  void ApplyLocalization() override;
  void InitializeForm() override;
  void UpdateFormCore() override;
  void SubscribeControlsEvents() override;
  void UnsubscribeControlsEvents() override;
  virtual void ChangeFocus(bool AForward);
  virtual std::unique_ptr<TdxOrdinalBasedNumberConverter> GetOrdinalNumberConverter(TzaDiveDizuNumberingFormat AFormat);
  void UpdateNumberFormat();
  QGroupBox* NumberFormatGroup() const { return FNumberFormat; }
  QGridLayout* NumberFormatGrid() const { return FNumberFormatGrid; }

private:
  void FormatValueChanged();
  void StartValueChanged();
  void AlignmentValueChanged();
  void DisplayFormatChanged();
  bool NumberFormatKeyDown(QKeyEvent& AEvent);
  bool StartIsValid() const;

  QGroupBox* FNumberFormat;
  QGridLayout* FNumberFormatGrid;
  QLabel* FStartAtLabel;
  bool FIsCloseForm = true;
  std::unique_ptr<TdxDisplayFormatHelper> FDisplayFormatHelper;
};

class TzaDiveDizuSimpleNumberingListDialogForm : public TzaDiveDizuCustomSimpleNumberingListForm {
public:
  using TzaDiveDizuCustomSimpleNumberingListForm::TzaDiveDizuCustomSimpleNumberingListForm;

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) override;
  void ApplyLocalization() override;
};

class TzaDiveDizuMultiLevelNumberingListDialogForm : public TzaDiveDizuCustomSimpleNumberingListForm {
public:
  explicit TzaDiveDizuMultiLevelNumberingListDialogForm(QWidget* AOwner = nullptr);

  TdxMultiLevelNumberingListFormController& GetController() const {
    return static_cast<TdxMultiLevelNumberingListFormController&>(*Controller());
  }

  QListWidget* lbBoxLevel;
  QComboBox* cmbFollowNumber;

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) override;
  void ApplyLocalization() override;
  void UpdateFormCore() override;
  void SubscribeControlsEvents() override;
  void UnsubscribeControlsEvents() override;
  void ChangeFocus(bool AForward) override;

private:
  void LevelSelectedIndexChanged();
  void FollowNumberChanged();

  QLabel* FLevelLabel;
  QLabel* FFollowNumberLabel;
};
