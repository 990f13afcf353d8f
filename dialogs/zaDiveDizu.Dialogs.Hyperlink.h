#pragma once

// The hyperlink dialog's engine half: the address or the bookmark a hyperlink leads
// to, its text to display, screen tip and target frame, read from the record the
// command gave and written back into a copy of it on OK.

#include "dialogs/zaDiveDizu.Dialogs.FormController.h"

enum class TdxHyperlinkUriType : uint8_t { None = 0, Url = 1, Anchor = 2 };

class TdxHyperlinkFormController : public TdxFormController {
public:
  explicit TdxHyperlinkFormController(const TdxHyperlinkFormControllerParameters& AParameters);

  // The parameters with the record and the text as the dialog leaves them.
  const TdxHyperlinkFormControllerParameters& ControllerParameters() const { return FControllerParameters; }
  const TdxHyperlinkInfo& HyperlinkInfo() const { return FControllerParameters.Values.HyperlinkInfo; }

  const TdxString& NavigateUri() const { return FNavigateUri; }
  void SetNavigateUri(const TdxString& AValue) { FNavigateUri = AValue; }
  const TdxString& Anchor() const { return FAnchor; }
  void SetAnchor(const TdxString& AValue) { FAnchor = AValue; }
  const TdxString& ToolTip() const { return FToolTip; }
  void SetToolTip(const TdxString& AValue) { FToolTip = AValue; }
  const TdxString& Target() const { return FTarget; }
  void SetTarget(const TdxString& AValue) { FTarget = AValue; }
  TdxHyperlinkUriType UriType() const { return FUriType; }
  void SetUriType(TdxHyperlinkUriType AValue) { FUriType = AValue; }

  const TdxString& GetTextToDisplay() const { return FControllerParameters.Values.TextToDisplay; }
  void SetTextToDisplay(const TdxString& AValue) { FControllerParameters.Values.TextToDisplay = AValue; }
  // NewText once the text to display differs from what the dialog opened with.
  TdxTextToDisplaySource GetTextSource() const;

  // False only for no address and an anchor that names a bookmark of the document.
  bool CanUseNavigateUri(const TdxString& AUri, const TdxString& AAnchor) const;
  bool BookmarkExists(const TdxString& AName) const;
  // False for a range over two paragraphs or one holding an inline picture.
  bool CanChangeDisplayText() const;
  TdxString GetText(const TdxDocumentModelPosition& AStart, const TdxDocumentModelPosition& AEnd) const;

  void ApplyChanges() override { ApplyChanges(FUriType == TdxHyperlinkUriType::Anchor); }
  void ApplyChanges(bool AUseAnchor);

private:
  void InitializeController();
  void SetNavigateUriCore();
  void SetAnchorCore();
  void ApplyTextToDisplay(bool AUseAnchor);
  TdxHyperlinkInfo& Info() { return FControllerParameters.Values.HyperlinkInfo; }

  TdxString FNavigateUri;
  TdxString FAnchor;
  TdxString FToolTip;
  TdxString FTarget;
  TdxHyperlinkUriType FUriType = TdxHyperlinkUriType::None;
  TdxHyperlinkFormControllerParameters FControllerParameters;
  IzaDiveDizuControl* FControl;
  TdxString FInitialTextToDisplay;
};
