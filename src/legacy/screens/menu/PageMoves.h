#pragma once

/// How each page of the older menu comes and goes. A move starts its tweens and returns.
namespace ridgerun::pageMoves {

enum class Page {
    main,
    options,
    levels,
    userLevels,
    upgrade,
    store,
    settings,
    challenge,
    download,
    created,
    themes
};

void bringIn(Page page);
void takeAway(Page page);

}  // namespace ridgerun::pageMoves
