#pragma once

// The option classes the document server and the editing control create: the
// server's for a document without a window, the control's with its scroll bars.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"

#include <memory>

class TzaDiveDizuScrollbarOptions : public TzaDiveDizuNotificationOptionsT<TzaDiveDizuScrollbarOptions> {
public:
  TzaDiveDizuScrollbarVisibility Visibility() const { return FVisibility; }
  void SetVisibility(TzaDiveDizuScrollbarVisibility AValue) {
    SetOption(FVisibility, AValue, TzaDiveDizuOptionsAction::Visibility);
  }

  static constexpr auto Properties() {
    using T = TzaDiveDizuScrollbarOptions;
    return std::make_tuple(OptionProperty("Visibility", &T::Visibility, &T::SetVisibility,
                                          TzaDiveDizuScrollbarVisibility::Auto, TzaDiveDizuOptionsAction::Visibility));
  }

protected:
  TzaDiveDizuScrollbarOptions() = default;

private:
  TzaDiveDizuScrollbarVisibility FVisibility{};
};

class TdxVerticalScrollbarOptions : public TzaDiveDizuScrollbarOptions {
protected:
  TdxVerticalScrollbarOptions() = default;
};

class TdxHorizontalScrollbarOptions : public TzaDiveDizuScrollbarOptions {
protected:
  TdxHorizontalScrollbarOptions() = default;
};

// A server without a window loads the pictures of HTML before the load returns.
class TzaDiveDizuDocumentServerOptions : public TzaDiveDizuControlOptionsBase {
protected:
  explicit TzaDiveDizuDocumentServerOptions(std::shared_ptr<IzaDiveDizuDocumentServer> ADocumentServer);
};

// The base of the editing control's exposed options: the scroll bars' settings, whose
// changes come out as this object's.
class TzaDiveDizuControlCustomOptions : public TzaDiveDizuControlOptionsBase {
public:
  TdxHorizontalScrollbarOptions* HorizontalScrollbar() const { return FHorizontalScrollbar.get(); }
  void SetHorizontalScrollbar(const TdxHorizontalScrollbarOptions& AValue) { FHorizontalScrollbar->Assign(&AValue); }
  TdxVerticalScrollbarOptions* VerticalScrollbar() const { return FVerticalScrollbar.get(); }
  void SetVerticalScrollbar(const TdxVerticalScrollbarOptions& AValue) { FVerticalScrollbar->Assign(&AValue); }

protected:
  using TzaDiveDizuControlOptionsBase::TzaDiveDizuControlOptionsBase;
  void CreateInnerOptions() override;
  void SubscribeInnerOptionsEvents() override;
  void DoReset() override;

private:
  std::unique_ptr<TdxVerticalScrollbarOptions> FVerticalScrollbar;
  std::unique_ptr<TdxHorizontalScrollbarOptions> FHorizontalScrollbar;
};
