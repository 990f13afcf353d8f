/*
 * Connects the Font dialog's widgets with the logic that works on font values. The form implements
 * IzaDiveDizuFontDialogForm, so code behind that interface can read and write the name, size,
 * colours and underline type without touching a widget. The same interface hands out the helpers,
 * which the form owns, and takes in a change handler and the validators for size and style. The
 * control accessors return the widgets themselves.
 */
#pragma once

// The Font dialog: font name, style and size lists, colours, underline style and
// colour, the effects, a preview of the font's name in the chosen formatting and a
// note on whether the font is installed and its style real.

#include "dialogs/ui/zaDiveDizu.Dialogs.DialogForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.FontEditors.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.UnderlineBox.h"
#include "dialogs/zaDiveDizu.Dialogs.FontFormController.h"
#include "dialogs/zaDiveDizu.Dialogs.FontHelper.h"

#include <map>
#include <string>

// Forward declarations are enough because this header uses these types only through pointers and
// references. An inline body here that called into one of them would need its full header.
class QLabel;
class QPushButton;
class QWidget;
class TdxCharacterFormattingInfo;
class TdxCharacterStyle;
class TdxCustomDiveDizuControl;

class TzaDiveDizuFontDialogForm : public TzaDiveDizuDialogForm,
                                  public IzaDiveDizuFontDialogForm {
public:
  explicit TzaDiveDizuFontDialogForm(QWidget* AOwner = nullptr);
  ~TzaDiveDizuFontDialogForm() override;

  // ---- IdxDiveDizuDialogForm ----
  const TdxFormControllerParameters& GetControllerParameters() const override;

  // The cast is unchecked: it holds only as long as CreateController returns a
  // TdxFontFormController or a class derived from it.
  TdxFontFormController* GetController() const { return static_cast<TdxFontFormController*>(Controller()); }
  // OK: both boxes checked, the final values taken and applied; false keeps the dialog open.
  bool FormCloseQuery();
  // What the preview shows: its text, and the formatting of its first run.
  TdxString PreviewText() const;
  const TdxCharacterFormattingInfo& PreviewFormatting() const;
  // The note under the preview.
  QString FontNameWarning() const;

  // ---- the controls ----
  TdxTextEdit* FontNameEdit() const { return FFontNameEdit; }
  TdxFontItemsListBox* FontNameList() const { return FFontNameList; }
  TdxValidatedTextEdit* FontStyleEdit() const { return FFontStyleEdit; }
  TdxFontItemsListBox* FontStyleList() const { return FFontStyleList; }
  TdxValidatedTextEdit* FontSizeEdit() const { return FFontSizeEdit; }
  TdxFontItemsListBox* FontSizeList() const { return FFontSizeList; }
  TdxColorEdit* FontColorEdit() const { return FFontColor; }
  TdxUnderlineComboBox* UnderlineStyleBox() const { return FUnderlineStyle; }
  TdxColorEdit* UnderlineColorEdit() const { return FUnderlineColor; }
  TdxFontCheckBox* CheckBox(const char* AName) const;
  TdxCustomDiveDizuControl* Preview() const { return FPreview; }
  QPushButton* OkButton() const { return FOk; }
  QPushButton* CancelButton() const { return FCancel; }
  TdxUnderlinePainterHelper& UnderlineStyleHelper() { return FUnderlineStyleHelper; }

  // ---- IzaDiveDizuFontDialogForm ----
  TzaDiveDizuFontNameHelper& FontNameHelper() override { return *FFontNameHelper; }
  TdxFontStyleEditHelper& FontStyleEditHelper() override { return *FFontStyleEditHelper; }
  TzaDiveDizuFontSizeHelper& FontSizeHelper() override { return *FFontSizeHelper; }
  TzaDiveDizuFontEffectsHelper& FontEffectsHelper() override { return *FFontEffectsHelper; }
  // Reads the box itself, not a stored value, so a half-typed name is returned as it stands.
  TdxString GetFontNameText() const override { return FFontNameEdit->GetText(); }
  void SetFontNameText(const TdxString& AValue) override;
  TdxString GetFontSizeText() const override { return FFontSizeEdit->GetText(); }
  void SetFontSizeText(const TdxString& AValue) override;
  // The nullable type keeps "no value" apart from every real colour; the underline colour and
  // underline type below follow the same scheme.
  TdxNullableValue<TdxAlphaColor> GetForeColor() const override;
  void SetForeColor(TdxNullableValue<TdxAlphaColor> AValue) override;
  TdxNullableValue<TdxAlphaColor> GetUnderlineColor() const override;
  void SetUnderlineColor(TdxNullableValue<TdxAlphaColor> AValue) override;
  TdxNullableValue<TzaDiveDizuUnderlineType> GetUnderlineType() const override;
  void SetUnderlineType(TdxNullableValue<TzaDiveDizuUnderlineType> AValue) override;
  void SetFontNameAllowed(bool AValue) override;
  void SetChildControlChangeHandler(TdxHelperNotifyEvent AHandler) override;
  // Both parameters have the same type, so swapped arguments would still compile: the size
  // validator comes first, the style validator second.
  void SetValidators(TValidator AFontSize, TValidator AFontStyle) override;
  void UpdateControlStates() override;

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) override;
  void ApplyLocalization() override;
  void InitializeForm() override;
  void UpdateFormCore() override;
  void SubscribeControlsEvents() override;
  void UnsubscribeControlsEvents() override;

private:
  // Keeps a colour box together with its own flag, which starts as true. GetColor and SetColor are
  // static and take the pair, so one implementation serves both the text colour and the underline
  // colour. Edit has no initial value and must be set before use.
  struct TColorValue {
    TdxColorEdit* Edit;
    bool Empty = true;
  };
  void BuildLayout();
  void InitializeColorEdit(TColorValue& AColor);
  void FontControlChanged();
  void UpdateDiveDizuFontControl();
  void InitializePreview();
  void UpdatePreviewControl();
  void SetPreviewStyleValues(const TdxString& AFontName);
  void UpdateFontNameWarning();
  void ChildControlChanged();
  const TdxCharacterFormattingDetailedOptions* CapabilityOptions() const;
  static TdxNullableValue<TdxAlphaColor> GetColor(const TColorValue& AColor);
  static void SetColor(TColorValue& AColor, TdxNullableValue<TdxAlphaColor> AValue);

  // The control pointers have no initial value here, so the constructor has to set them before an
  // accessor or interface method runs. FStyle, in contrast, starts as null.
  TdxTextEdit* FFontNameEdit;
  TdxFontItemsListBox* FFontNameList;
  TdxValidatedTextEdit* FFontStyleEdit;
  TdxFontItemsListBox* FFontStyleList;
  TdxValidatedTextEdit* FFontSizeEdit;
  TdxFontItemsListBox* FFontSizeList;
  TdxColorEdit* FFontColor;
  TdxUnderlineComboBox* FUnderlineStyle;
  TdxColorEdit* FUnderlineColor;
  TColorValue FForeColorValue;
  TColorValue FUnderlineColorValue;
  // Keyed by std::string, so a lookup compares the characters of a name and not the address of the
  // literal passed in.
  std::map<std::string, TdxFontCheckBox*> FCheckBoxes;
  std::map<std::string, QLabel*> FLabels;
  TdxCustomDiveDizuControl* FPreview;
  TdxCharacterStyle* FStyle = nullptr;
  QLabel* FFontNameWarning;
  QPushButton* FOk;
  QPushButton* FCancel;

  // Members are destroyed in reverse order of declaration: the helpers go first, then the painter
  // helper, then the repository, and the QWidget base with its child widgets last. Keep this order
  // if one of them comes to refer to a member declared above it.
  TdxUnderlineRepository FUnderlineRepository;
  TdxUnderlinePainterHelper FUnderlineStyleHelper;
  std::unique_ptr<TzaDiveDizuFontNameHelper> FFontNameHelper;
  std::unique_ptr<TdxFontStyleEditHelper> FFontStyleEditHelper;
  std::unique_ptr<TzaDiveDizuFontSizeHelper> FFontSizeHelper;
  std::unique_ptr<TzaDiveDizuFontEffectsHelper> FFontEffectsHelper;
  std::unique_ptr<TzaDiveDizuFontHelper> FDiveDizuFontHelper;
  TdxHelperNotifyEvent FChildControlChange;
  bool FUnderlineColorAllowed = true;
  bool FCapabilitiesTaken = false;
};

// Makes the Font dialog the one the editing control opens when no handler takes the request.
void RegisterFontDialogForm();
