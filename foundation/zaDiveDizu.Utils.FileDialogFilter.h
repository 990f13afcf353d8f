#pragma once

#include "foundation/zaDiveDizu.Utils.Types.h"

#include <memory>
#include <span>
#include <vector>

// One entry of an open or save dialog's list: a description and the extensions it
// shows, without dots ("*" means any file).
class TdxFileDialogFilter {
public:
  TdxFileDialogFilter() = default;
  TdxFileDialogFilter(TdxString ADescription, TdxString AExtension);
  TdxFileDialogFilter(TdxString ADescription, std::vector<TdxString> AExtensions);
  virtual ~TdxFileDialogFilter() = default;

  const TdxString& Description() const { return FDescription; }
  const std::vector<TdxString>& Extensions() const { return FExtensions; }
  std::unique_ptr<TdxFileDialogFilter> Clone() const { return std::make_unique<TdxFileDialogFilter>(*this); }

  // "desc (*.a; *.b)|*.a; *.b".
  virtual TdxString CreateFilterString() const;
  // The filter string; a filter without extensions stands for all files.
  TdxString ToString() const;

  // The predefined filters; their descriptions are the localisable texts of the moment
  // they were first asked for.
  static const std::shared_ptr<const TdxFileDialogFilter>& AllFiles();
  static const std::shared_ptr<const TdxFileDialogFilter>& Empty();
  static const std::shared_ptr<const TdxFileDialogFilter>& OpenXml();
  static const std::shared_ptr<const TdxFileDialogFilter>& Rtf();
  static const std::shared_ptr<const TdxFileDialogFilter>& Html();
  static const std::shared_ptr<const TdxFileDialogFilter>& Doc();
  static const std::shared_ptr<const TdxFileDialogFilter>& Png();
  static const std::shared_ptr<const TdxFileDialogFilter>& Jpeg();
  static const std::shared_ptr<const TdxFileDialogFilter>& Gif();
  static const std::shared_ptr<const TdxFileDialogFilter>& Tiff();
  static const std::shared_ptr<const TdxFileDialogFilter>& Emf();
  static const std::shared_ptr<const TdxFileDialogFilter>& Wmf();
  static const std::shared_ptr<const TdxFileDialogFilter>& Bmp();

protected:
  virtual void AppendExtensions(TdxString& ABuilder) const;
  virtual void AppendExtension(TdxString& ABuilder, const TdxString& AExtension) const;

private:
  TdxString FDescription;
  std::vector<TdxString> FExtensions;
};

using TdxFileDialogFilterPtr = std::shared_ptr<const TdxFileDialogFilter>;

// The filters of one dialog, in order; the dialog's own list holds copies.
class TdxFileDialogFilterCollection {
public:
  void Add(TdxFileDialogFilterPtr AFilter) { FItems.push_back(std::move(AFilter)); }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  const TdxFileDialogFilter& operator[](int32_t AIndex) const { return *FItems[AIndex]; }
  const std::vector<TdxFileDialogFilterPtr>& Items() const { return FItems; }
  // The filters' strings joined by "|"; empty without filters.
  TdxString CreateFilterString() const;
  TdxString ToString() const { return CreateFilterString(); }

private:
  std::vector<TdxFileDialogFilterPtr> FItems;
};
