#pragma once

// The img handler, which puts a picture inline or floating at the position, and the
// handlers of elements the reader accepts without making anything of them: image
// maps, frames, embedded objects and form controls.

#include "formats/html/zaDiveDizu.Import.Html.DocumentTags.h"
#include "foundation/zaDiveDizu.Utils.Units.h"

class TdxFloatingObjectProperties;
class TdxOfficeImageReference;

class TdxImageTag : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;

  const TdxAttributeKeywordTranslatorTable& GetAttributeTable() const override;
  bool GetApplyStylesToInnerHtml() const override { return false; }
  void ApplyTagProperties() override;
  // Only a float given for the picture itself counts.
  TdxParagraphFormattingOptions ApplyCssProperties() override;
  void OpenTagProcessCore() override;
  void EmptyTagProcess() override;

  virtual TdxString GetUri() const { return FUri; }
  // "data:" addresses as they are; others unescaped and made absolute against the base.
  virtual void SetUri(const TdxString& AValue);
  void SetAlignment(const TdxString& AValue);
  void SetWidth(const TdxString& AValue) { FWidthInfo = CalculateValueInfo(AValue); }
  void SetHeight(const TdxString& AValue) { FHeightInfo = CalculateValueInfo(AValue); }

  // Absolute lengths in points ("pt"); relative ones and non-numbers as written; a
  // plain integer counts as pixels.
  TdxValueInfo CalculateValueInfo(const TdxString& AText) const;
  TdxWidthUnitInfo CalculateWidthUnitInfo(const TdxValueInfo& AInfo) const;
  // The CSS float of the picture; without one, the "align" attribute.
  TdxHtmlImageAlignment GetActualAlignment() const;

private:
  void AppendPicture();
  void AppendPictureFloatingObjectContent(TdxOfficeImageReference& AImage, const TdxSize& ASize);
  void PlaceBesideText(TdxFloatingObjectProperties& AProperties) const;
  void PlaceOutOfFlow(TdxFloatingObjectProperties& AProperties) const;

  TdxString FUri;
  TdxHtmlImageAlignment FAlignment = TdxHtmlImageAlignment::None;
  TdxValueInfo FWidthInfo;
  TdxValueInfo FHeightInfo;
};

// Elements without behaviour: their content reads as usual.
class TdxInertTag : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  void ApplyTagProperties() override {}
};

class TdxMapTag final : public TdxInertTag {
public:
  using TdxInertTag::TdxInertTag;
};
class TdxAreaTag final : public TdxInertTag {
public:
  using TdxInertTag::TdxInertTag;
};
class TdxNoFramesTag final : public TdxInertTag {
public:
  using TdxInertTag::TdxInertTag;
};
class TdxObjectTag final : public TdxInertTag {
public:
  using TdxInertTag::TdxInertTag;
};
class TdxParamTag final : public TdxInertTag {
public:
  using TdxInertTag::TdxInertTag;
};
class TdxEmbedTag final : public TdxInertTag {
public:
  using TdxInertTag::TdxInertTag;
};
class TdxNoembedTag final : public TdxInertTag {
public:
  using TdxInertTag::TdxInertTag;
};

// Nothing inside a frame reaches the document.
class TdxFrameTag final : public TdxIgnoredTag {
public:
  using TdxIgnoredTag::TdxIgnoredTag;
};
class TdxFrameSetTag final : public TdxIgnoredTag {
public:
  using TdxIgnoredTag::TdxIgnoredTag;
};
class TdxIframeTag final : public TdxIgnoredTag {
public:
  using TdxIgnoredTag::TdxIgnoredTag;
};

// Form controls make no controls and leave the formatting as it was; their texts
// become ordinary text.
class TdxCustomFormTag : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  void ApplyTagProperties() override {}
  TdxParagraphFormattingOptions ApplyCssProperties() override { return {}; }
  void OpenTagProcessCore() override;
};

class TdxFormTag final : public TdxCustomFormTag {
public:
  using TdxCustomFormTag::TdxCustomFormTag;
};
class TdxFieldsetTag final : public TdxCustomFormTag {
public:
  using TdxCustomFormTag::TdxCustomFormTag;
};
class TdxLegendTag final : public TdxCustomFormTag {
public:
  using TdxCustomFormTag::TdxCustomFormTag;
};
class TdxLabelTag final : public TdxCustomFormTag {
public:
  using TdxCustomFormTag::TdxCustomFormTag;
};
class TdxInputTag final : public TdxCustomFormTag {
public:
  using TdxCustomFormTag::TdxCustomFormTag;
};
class TdxButtonTag final : public TdxCustomFormTag {
public:
  using TdxCustomFormTag::TdxCustomFormTag;
};
class TdxSelectTag final : public TdxCustomFormTag {
public:
  using TdxCustomFormTag::TdxCustomFormTag;
};
class TdxOptGroupTag final : public TdxCustomFormTag {
public:
  using TdxCustomFormTag::TdxCustomFormTag;
};
class TdxOptionTag final : public TdxCustomFormTag {
public:
  using TdxCustomFormTag::TdxCustomFormTag;
};
class TdxTextAreaTag final : public TdxCustomFormTag {
public:
  using TdxCustomFormTag::TdxCustomFormTag;
};
