#pragma once
// HtmlLink: the target of a link in an HTML document.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

// A link target. The runs, style frames and link boxes that carry one share a single
// copy, so a long target is held once however much text it spans.
class HtmlLink {
public:
    HtmlLink() = default;
    explicit HtmlLink(std::string target) : shared(std::make_shared<const std::string>(std::move(target))) {}

    std::string_view target() const { return shared ? std::string_view(*shared) : std::string_view(); }
    bool empty() const { return target().empty(); }
    // Carried by the same link of the document (its single copy), not merely the same target.
    bool sameLink(const HtmlLink& other) const { return shared && shared == other.shared; }

private:
    std::shared_ptr<const std::string> shared;
};
