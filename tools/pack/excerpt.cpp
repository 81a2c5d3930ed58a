/*
 * Writes chosen layers of a drawing out as one svg element that stands on its own. Styles go
 * first, then the layers, then a defs block with the elements they refer to. Writing an attribute
 * or a style resolves the references in it, renames them and queues their targets, and the queue
 * is worked off until it is empty, so definitions reached through other definitions come along
 * too.
 */
#include "pack/excerpt.h"

#include <algorithm>
#include <deque>

namespace lantern::Packing {
namespace {

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::count(names, name) > 0;
}

// Writes parts of a drawing out again, and notes what they refer to so that it can follow.
class ExcerptWriter {
public:
    ExcerptWriter(const Drawing& drawing, const std::set<pugi::xml_node>& hidden)
        : m_Drawing(drawing), m_Hidden(hidden) {}

    std::string Write(const std::vector<pugi::xml_node>& layers) {
        const SvgFile& file = m_Drawing.File();
        const Box& view = m_Drawing.ViewBox();
        m_Out = fmt::format(R"(<svg x="{}" y="{}" width="{}" height="{}" overflow="visible")", view.x, view.y,
                            view.width, view.height);
        Attributes({&file, file.Root()}, {"id", "x", "y", "width", "height", "overflow"});
        m_Out += '>';

        for (const SvgFile* included : m_Drawing.Files()) {
            for (const pugi::xml_node style : included->styles) Style({included, style});
        }
        for (const pugi::xml_node layer : layers) {
            if (layer == file.Root()) {
                Children({&file, layer});
            } else {
                InPlace({&file, layer}, true);
            }
        }

        m_Out += "<defs>";
        // Writing an element can queue more, as when a gradient takes its stops from another. A
        // deque keeps the reference to its front valid while emplace_back adds to it, and the
        // front is popped once it has been dealt with.
        for (; !m_Wanted.empty(); m_Wanted.pop_front()) {
            if (!m_Written.contains(m_Wanted.front().node)) InPlace(m_Wanted.front(), false);
        }
        return m_Out + "</defs></svg>";
    }

private:
    // The element inside empty copies of its ancestors, from which it inherits. A layer is shown even where the
    // drawing tucks it away.
    void InPlace(const SvgElement& element, bool reveal) {
        // Innermost first. The drawing's own root is left out because it is the outer svg element,
        // but the root of an included file is an ancestor like any other.
        std::vector<pugi::xml_node> ancestors;
        for (auto node = element.node.parent(); node.parent() && node != m_Drawing.File().Root();
             node = node.parent()) {
            ancestors.push_back(node);
        }
        // The content of defs is not painted, so a copy of it becomes a g.
        const auto tagOf = [](pugi::xml_node node) { return IsNamed(node, "defs") ? "g" : node.name(); };

        for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend(); ++ancestor) {
            m_Out.append("<").append(tagOf(*ancestor));
            // The same ancestor can be copied for several elements, so its id would clash with
            // itself. Without display, a hidden group does not hide the layer inside it.
            Attributes({element.file, *ancestor}, {"id", "display"});
            m_Out += '>';
        }
        Whole(element, reveal);
        for (const pugi::xml_node ancestor : ancestors) m_Out += fmt::format("</{}>", tagOf(ancestor));
    }

    void Whole(const SvgElement& element, bool reveal = false) {
        m_Written.insert(element.node);
        m_Out.append("<").append(element.node.name());
        Attributes(element, {reveal ? "display" : ""});
        m_Out += '>';
        Children(element);
        m_Out.append("</").append(element.node.name()).append(">");
    }

    // Text is kept just inside text elements, so indentation between shapes is dropped. Styles are
    // already out, and defs come by reference. The hidden set is checked here, for children, so a
    // layer asked for outright is written even when it is in that set.
    void Children(const SvgElement& parent) {
        const bool holdsText = IsOneOf(parent.node.name(), {"text", "tspan", "textPath"});
        for (const pugi::xml_node child : parent.node.children()) {
            if (child.type() != pugi::node_element) {
                if (holdsText) Escaped(child.value());
            } else if (IsNamed(child, "xi:include")) {
                Include(m_Drawing.Included(child));
            } else if (!IsOneOf(child.name(), {"defs", "style"}) && !HasClass(child, "area") &&
                       !m_Hidden.contains(child)) {
                Whole({parent.file, child});
            }
        }
    }

    // A file that is still being written is not entered again, which ends a circle of includes. It
    // is taken off the set afterwards, so two includes side by side both show. A kit paints
    // nothing here; its elements are written when something refers to them.
    void Include(const SvgFile* file) {
        if (!file || file->IsKit() || !m_Including.insert(file).second) return;
        Whole({file, file->Root()});
        m_Including.erase(file);
    }

    void Style(const SvgElement& style) {
        m_Out += "<style>";
        for (const pugi::xml_node text : style.node.children()) Escaped(MapUrls(text.value(), Follow(style)));
        m_Out += "</style>";
    }

    void Attributes(const SvgElement& element, std::initializer_list<std::string_view> omitted) {
        for (const pugi::xml_attribute attribute : element.node.attributes()) {
            const std::string_view name = attribute.name();
            if (name.starts_with("data-") || IsOneOf(name, omitted)) continue;
            m_Out.append(" ").append(name).append("=\"");
            // An id and the references to it both go through UniqueId with the file that holds the
            // element, so they still match after renaming.
            Escaped(name == "id" ? m_Drawing.UniqueId(*element.file, attribute.value())
                                 : MapReferences(attribute, Follow(element)));
            m_Out += '"';
        }
    }

    IdMapping Follow(const SvgElement& from) {
        // Holds `from` by reference, so the mapping must not outlive the element it was made for.
        return [this, &from](std::string_view id) {
            const SvgElement& target = m_Wanted.emplace_back(m_Drawing.Resolve(from, id));
            return m_Drawing.UniqueId(*target.file, target.node.attribute("id").value());
        };
    }

    void Escaped(std::string_view text) {
        for (const char character : text) {
            switch (character) {
                case '&': m_Out += "&amp;"; break;
                case '<': m_Out += "&lt;"; break;
                case '"': m_Out += "&quot;"; break;
                default: m_Out += character;
            }
        }
    }

    const Drawing& m_Drawing;
    const std::set<pugi::xml_node>& m_Hidden;
    std::string m_Out;
    std::set<pugi::xml_node> m_Written;
    std::deque<SvgElement> m_Wanted;
    std::set<const SvgFile*> m_Including;
};

}  // namespace

std::string Excerpt(const Drawing& drawing, const std::vector<pugi::xml_node>& layers,
                    const std::set<pugi::xml_node>& hidden) {
    return ExcerptWriter(drawing, hidden).Write(layers);
}

}  // namespace lantern::Packing
