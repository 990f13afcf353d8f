/*
 * Builds the filter strings that open and save dialogs take, and keeps one shared instance of each
 * predefined filter. A filter turns its extensions into a pattern list and uses it twice, once for
 * display and once for matching; a collection joins the strings of its filters in order.
 */
#include "foundation/zaDiveDizu.Utils.FileDialogFilter.h"

#include "foundation/zaDiveDizu.Strs.h"

TdxFileDialogFilter::TdxFileDialogFilter(TdxString ADescription, TdxString AExtension)
    : FDescription(std::move(ADescription)), FExtensions{std::move(AExtension)} {}

TdxFileDialogFilter::TdxFileDialogFilter(TdxString ADescription, std::vector<TdxString> AExtensions)
    : FDescription(std::move(ADescription)), FExtensions(std::move(AExtensions)) {}

void TdxFileDialogFilter::AppendExtension(TdxString& ABuilder, const TdxString& AExtension) const {
  ABuilder += u"*.";
  ABuilder += AExtension;
}

// The separator goes before each extension but the first, so htm and html give "*.htm; *.html".
// Overrides of this method or of AppendExtension change both halves of the filter string.
void TdxFileDialogFilter::AppendExtensions(TdxString& ABuilder) const {
  for (size_t i = 0; i < FExtensions.size(); ++i) {
    if (i > 0) ABuilder += u"; ";
    AppendExtension(ABuilder, FExtensions[i]);
  }
}

TdxString TdxFileDialogFilter::CreateFilterString() const {
  TdxString extensions;
  AppendExtensions(extensions);
  return FDescription + u" (" + extensions + u")|" + extensions;
}

TdxString TdxFileDialogFilter::ToString() const {
  // AllFiles is asked for CreateFilterString and not for ToString, so this cannot call itself
  // again.
  return FExtensions.empty() ? AllFiles()->CreateFilterString() : CreateFilterString();
}

// Each filter brings its own "|" between description and pattern, so two filters give "A
// (*.a)|*.a|B (*.b)|*.b". The items are dereferenced directly and must not be null.
TdxString TdxFileDialogFilterCollection::CreateFilterString() const {
  TdxString result;
  for (size_t i = 0; i < FItems.size(); ++i) {
    if (i > 0) result += u'|';
    result += FItems[i]->ToString();
  }
  return result;
}

namespace {

TdxFileDialogFilterPtr Predefined(const TdxResourceString& ADescription, std::vector<TdxString> AExtensions) {
  return std::make_shared<const TdxFileDialogFilter>(GetResString(ADescription), std::move(AExtensions));
}

}  // namespace

// The static local is built on the first call and kept until the program ends. A description
// localised later does not reach it, and callers share one immutable object.
#define VELMO_PREDEFINED_FILTER(AName, ADescription, ...)                              \
  const TdxFileDialogFilterPtr& TdxFileDialogFilter::AName() {                        \
    static const TdxFileDialogFilterPtr filter = Predefined(ADescription, {__VA_ARGS__}); \
    return filter;                                                                     \
  }

VELMO_PREDEFINED_FILTER(AllFiles, szaDiveDizuFileFilterDescription_AllFiles, u"*")
VELMO_PREDEFINED_FILTER(OpenXml, szaDiveDizuFileFilterDescription_OpenXmlFiles, u"docx")
VELMO_PREDEFINED_FILTER(Rtf, szaDiveDizuFileFilterDescription_RtfFiles, u"rtf")
VELMO_PREDEFINED_FILTER(Html, szaDiveDizuFileFilterDescription_HtmlFiles, u"htm", u"html")
VELMO_PREDEFINED_FILTER(Doc, szaDiveDizuFileFilterDescription_DocFiles, u"doc")
VELMO_PREDEFINED_FILTER(Png, szaDiveDizuFileFilterDescription_PNGFiles, u"png")
VELMO_PREDEFINED_FILTER(Jpeg, szaDiveDizuFileFilterDescription_JPEGFiles, u"jpg", u"jpeg")
VELMO_PREDEFINED_FILTER(Gif, szaDiveDizuFileFilterDescription_GifFiles, u"gif")
VELMO_PREDEFINED_FILTER(Tiff, szaDiveDizuFileFilterDescription_TiffFiles, u"tif", u"tiff")
VELMO_PREDEFINED_FILTER(Emf, szaDiveDizuFileFilterDescription_EmfFiles, u"emf")
VELMO_PREDEFINED_FILTER(Wmf, szaDiveDizuFileFilterDescription_WmfFiles, u"wmf")
VELMO_PREDEFINED_FILTER(Bmp, szaDiveDizuFileFilterDescription_BitmapFiles, u"bmp", u"dib")

#undef VELMO_PREDEFINED_FILTER

const TdxFileDialogFilterPtr& TdxFileDialogFilter::Empty() {
  // It has neither description nor extensions, so its ToString gives the string of AllFiles.
  static const TdxFileDialogFilterPtr filter = std::make_shared<const TdxFileDialogFilter>();
  return filter;
}
