/*
 * Recolours the whole list on each call, so the previous page's dot needs no clearing of its own;
 * an index outside the list leaves every dot in the normal colour.
 */
#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "ui/items/UIItem.h"

namespace Brimo {

/// Marks the current page of a paged window.
class PageDotsDisplay : public UIItem {
public:
    Color normalPageColor = Colors::grey;
    Color currentPageColor = Colors::white;
    std::vector<Ref<Image>> pageDots;
    int currentPageIndex = 0;

    void SetPageIndex(int index) {
        currentPageIndex = index;
        for (int i = 0; i < std::ssize(pageDots); ++i)
            pageDots[i]->color = i == index ? currentPageColor : normalPageColor;
    }
};

}  // namespace Brimo
