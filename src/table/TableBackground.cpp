/*
 * Shows a numbered background picture in grey, scaled to cover the table, or hides itself.
 */
#include "table/TableBackground.h"

#include "core/nameutils.h"
#include "ui/effects/shaderutils.h"

#include <algorithm>

namespace solitaire {

TableBackground::TableBackground(Size table) : table_(table) {
    setAnchor(anchor::bottomLeft);
    setTag(backgroundTag);
}

void TableBackground::showPicture(int number) {
    const bool isPicture = number > 0 && number < nameutils::backgroundCount;
    setVisible(isPicture);
    if (!isPicture || !showFile("backgrounds/bg_" + std::to_string(number) + ".jpg"))
        return;
    shaderutils::grayScaleImage(this, 3, 2, 1);
    // The larger ratio leaves no gap: a 500 by 500 picture on a 1000 by 2000 table is scaled by 4.
    setScale(std::max(table_.width / contentSize().width, table_.height / contentSize().height));
}

} // namespace solitaire
