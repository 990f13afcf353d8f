/*
 * Turns document pictures into HTML image elements and places inline ones among the text.
 * ApplyImageProperties decides whether a picture is redrawn as a bitmap, asks the repository for
 * its address and chooses which size attributes to write. TdxHtmlExportHelper wraps that in an
 * image control, which it owns, and ExportInlinePictureRun puts the control into a span that may
 * be shared with neighbouring runs of the same formatting. A picture for which the repository
 * returns no address yields no image element.
 */
#include "formats/html/zaDiveDizu.Export.Html.Content.h"

#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Graphics.h"
#include "platform/Platform.MetafilePlayer.h"

#include <algorithm>

namespace {

using TTag = TdxHtmlTextWriterTag;
using F = TdxOfficeImageFormat;

// Formats that ShouldConvertImage reports as needing a redraw; a picture in a format not listed
// here goes to the repository unchanged.
constexpr F ConvertedFormats[] = {F::None, F::Emf, F::Exif, F::Icon, F::MemoryBmp, F::Wmf};
constexpr uint32_t TransparentWhite = 0x00FFFFFF;

// ASource drawn into ATarget, stretched over the whole of it.
void StretchInto(const TdxBitmap& ASource, TdxBitmap& ATarget) {
  // An empty source leaves the target with the fill it already has.
  if (ASource.Empty()) return;
  for (int32_t y = 0; y < ATarget.Height; ++y) {
    // Nearest-pixel scaling: with a source 4 high and a target 8 high, row 5 reads source row 5 *
    // 4 / 8 = 2. The product is taken in 64 bits so that large pictures do not overflow, and since
    // y stays below the target height the result stays inside the source.
    const int32_t sourceY = static_cast<int32_t>(int64_t{y} * ASource.Height / ATarget.Height);
    for (int32_t x = 0; x < ATarget.Width; ++x)
      ATarget.Pixel(x, y) = ASource.Pixel(static_cast<int32_t>(int64_t{x} * ASource.Width / ATarget.Width), sourceY);
  }
}

}  // namespace

// ---- the picture element ----

void TdxWebImageControl::SetGenerateEmptyAlternateText(bool AValue) {
  // Turning the option off removes the alt attribute with whatever text it holds. Turning it on
  // sets an empty text only if the option was off, so a text already there is kept.
  if (!AValue)
    GetAttributes().Remove(u"alt");
  else if (!GetGenerateEmptyAlternateText())
    SetAlternateText(u"");
}

void TdxWebImageControl::AddAttributesToRender(TdxHtmlTextWriter& AWriter) {
  // Only string values become attributes here. The style, src and alt entries are left to the code
  // below, which would otherwise write them a second time; names are compared without regard to
  // case.
  for (const auto& [key, value] : GetViewState().Items()) {
    const auto* text = std::get_if<std::u16string>(&value);
    if (!text || AsciiSameText(key, u"style") || AsciiSameText(key, u"src") || AsciiSameText(key, u"alt")) continue;
    AWriter.AddAttribute(key, *text);
  }
  const std::u16string url = GetImageUrl();
  // A local file's address is written as it is; any other is path-encoded. Either is
  // escaped as an attribute's text, so no address can end the attribute or the tag.
  if (url.starts_with(u"file://"))
    AWriter.AddAttribute(u"src", url, true);
  else
    AWriter.AddAttribute(TdxHtmlTextWriterAttribute::Src, url, true);
  if (GetGenerateEmptyAlternateText()) AWriter.AddAttribute(TdxHtmlTextWriterAttribute::Alt, GetAlternateText());
  TdxCssStyleCollection& style = GetStyle();
  for (const std::u16string& name : style.GetKeys()) AWriter.AddStyleAttribute(name, style.GetItem(name));
  AWriter.AddStyleAttribute(TdxHtmlTextWriterStyle::BorderWidth, u"0px");
}

// ---- picture properties ----

TdxOfficeHtmlImageHelper::TdxOfficeHtmlImageHelper(const TdxDocumentModel& ADocumentModel,
                                                   const TdxHtmlDocumentExporterOptions& AOptions)
    : FDocumentModel(ADocumentModel), FOptions(AOptions) {}

// The metafile test has to come first: Emf and Wmf are in ConvertedFormats, so the lookup alone
// would ask for a redraw that a host without a canvas cannot do.
bool TdxOfficeHtmlImageHelper::ShouldConvertImage(TdxOfficeImage& AImage) {
  // A metafile is drawn on the host's canvas. A host without one gets the metafile as it
  // is: the picture kept for the programs that read metafiles, and the save done.
  if (AImage.IsMetafile() && !HasCanvasFactory()) return false;
  return std::ranges::find(ConvertedFormats, AImage.GetRawFormat()) != std::end(ConvertedFormats);
}

std::unique_ptr<TdxOfficeImage> TdxOfficeHtmlImageHelper::CreateBitmapFromSourceImage(TdxOfficeImage& AImage,
                                                                                      const TdxSize& ASize) {
  // The result keeps this fill wherever nothing is drawn, and throughout if the picture has
  // neither a metafile nor a bitmap.
  TdxBitmap bitmap = TdxBitmap::Create(ASize.cx, ASize.cy, TransparentWhite);
  if (const TdxMetafile* metafile = AImage.Metafile()) {
    // The metafile is rendered for the wanted size, and the stretch then fills the whole result
    // even if the drawing comes back in another size.
    const TdxBitmap drawn = RenderMetafile(*metafile, ASize);
    StretchInto(drawn, bitmap);
  } else if (const TdxBitmap* source = AImage.Bitmap()) {
    StretchInto(*source, bitmap);
  }
  auto result = std::make_unique<TdxOfficeImage>();
  result->SetBitmap(std::move(bitmap));
  // The new picture takes the place of AImage at the repository, so it carries the same address.
  result->SetUri(AImage.GetUri());
  return result;
}

// Returns false, with no address or size set on the control, when the repository has no source for
// the picture; the caller then discards the control.
bool TdxOfficeHtmlImageHelper::ApplyImageProperties(TdxWebImageControl& AImageControl, TdxOfficeImage& AImage,
                                                    bool AKeepSize, bool AAlwaysWriteSize,
                                                    IdxOfficeImageRepository& ARepository,
                                                    const TdxSize& ADisplayedSize) {
  const TdxDocumentModelUnitConverter& converter = FDocumentModel.UnitConverter();
  const TdxSize pixels{converter.ModelUnitsToPixels(ADisplayedSize.cx, FHorizontalResolution),
                       converter.ModelUnitsToPixels(ADisplayedSize.cy, FVerticalResolution)};
  const bool convert = ShouldConvertImage(AImage);
  const bool external = !AImage.GetUri().empty();
  const TdxSize target = AImage.GetShouldSetDesiredSizeAfterLoad() ? AImage.GetDesiredSizeAfterLoad() : TdxSize{};
  // An unconverted picture gets its size unless it is external and has no desired size. A picture
  // that needs conversion gets it only with AKeepSize, when it is not redrawn and the attributes
  // carry the displayed size.
  const bool writeSize = (convert && AKeepSize) || (!convert && !(external && target.cx <= 0 && target.cy <= 0));
  std::unique_ptr<TdxOfficeImage> converted;
  if (convert && !AKeepSize)
    converted = CreateBitmapFromSourceImage(AImage, {std::max(1, pixels.cx - 1), std::max(1, pixels.cy)});
  const std::u16string source = ARepository.GetImageSource(converted ? converted.get() : &AImage);
  if (source.empty()) return false;
  AImageControl.SetImageUrl(source);
  if (writeSize || AAlwaysWriteSize) {
    AImageControl.SetAttribute(u"width", IntToStr(pixels.cx));
    AImageControl.SetAttribute(u"height", IntToStr(pixels.cy));
  } else if (external) {
    // A positive target gets here only for a redrawn external picture, as an unconverted one has
    // already taken the branch above. The target only decides which attribute is written; the
    // value is the displayed size in pixels.
    if (target.cx > 0) AImageControl.SetAttribute(u"width", IntToStr(pixels.cx));
    if (target.cy > 0) AImageControl.SetAttribute(u"height", IntToStr(pixels.cy));
  }
  return true;
}

// ---- picture controls ----

// A chart is written as the picture it is drawn as.
TdxWebImageControl* TdxHtmlExportHelper::CreateImageControlInternal(TdxOfficeImage& AImage,
                                                                    const TdxSize& ADisplayedSize, int32_t AFloat) {
  // Null means there is no picture to place, either for want of a repository or because it gave no
  // address. Callers must check for it.
  if (!FImageRepository) return nullptr;
  auto image = std::make_unique<TdxWebImageControl>();
  if (!FImageHelper.ApplyImageProperties(*image, PictureToWrite(AImage, *FDocumentModel.GetFontCache()),
                                         FOptions.KeepExternalImageSize(),
                                         FOptions.ExportImageSize() == TdxExportImageSize::Always, *FImageRepository,
                                         ADisplayedSize))
    return nullptr;
  // 1 floats left, 2 floats right, and other values add no float.
  if (AFloat == 1 || AFloat == 2) image->GetStyle().Add(u"float", AFloat == 1 ? u"left" : u"right");
  image->SetGenerateEmptyAlternateText(true);
  ++FImageControlCount;
  // The raw pointer is taken before the move empties image. FObjectsToDelete owns the control from
  // then on, so callers must not delete it.
  TdxWebImageControl* result = image.get();
  FObjectsToDelete.push_back(std::move(image));
  return result;
}

// The span is returned even when no image could be made, and is then empty.
TdxHtmlGenericControl& TdxHtmlExportHelper::CreateImageControl(TdxOfficeImage& AImage, const TdxSize& ADisplayedSize,
                                                               int32_t AFloat) {
  TdxHtmlGenericControl& span = CreateControl(TTag::Span);
  if (TdxWebImageControl* image = CreateImageControlInternal(AImage, ADisplayedSize, AFloat))
    span.GetControls().Add(*image);
  return span;
}

bool TdxHtmlExportHelper::IsDefaultFormatting(const TdxHtmlExporterTextProperties& AProperties) const {
  return AProperties.FDoubleFontSize == FDefaults.FDoubleFontSize && AProperties.FFontName == FDefaults.FFontName &&
         AProperties.FBold == FDefaults.FBold && AProperties.FItalic == FDefaults.FItalic &&
         AProperties.FBackColor == FDefaults.FBackColor && AProperties.FForeColor == FDefaults.FForeColor;
}

// ---- inline pictures ----

void TdxHtmlContentExporter::ExportInlinePictureRun(TdxInlinePictureRun& ARun) {
  const TdxHtmlExporterTextProperties properties = CreateHtmlExporterTextProperties(ARun);
  TdxOfficeImage& picture = *ARun.GetImage().Image();
  const TdxSize size = ARun.GetActualSize();
  TdxWebControlBase& parent = CurrentParent();
  // A picture that follows text of equal formatting goes into the same span, which saves opening a
  // second one with the same style.
  if (IsLastCreatedTextControl(parent) && properties.Equals(FLastExportedTextProperties)) {
    if (TdxWebImageControl* image = FExportHelper->CreateImageControlInternal(picture, size, 0))
      FLastCreatedTextControl->GetControls().Add(*image);
    return;
  }
  // Inside a hyperlink, a run formatted like the link itself needs no style of its own.
  const bool likeAnchor = FHyperlinkControl == &parent && FHyperlinkProperties && properties.Equals(*FHyperlinkProperties);
  if (FExportHelper->IsDefaultFormatting(properties) || likeAnchor) {
    AddControlToChild(parent, FExportHelper->CreateImageControl(picture, size, 0));
    return;
  }
  TdxHtmlGenericControl& span = FExportHelper->CreateImageControl(picture, size, 0);
  FExportHelper->SetTextProperties(span, properties, false);
  AddControlToChild(parent, span);
  // Remembering the span and its properties lets the next run with equal formatting join it
  // through the test at the top.
  FLastCreatedTextControl = &span;
  FLastExportedTextProperties = properties;
}
