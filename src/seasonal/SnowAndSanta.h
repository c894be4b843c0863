#pragma once

// Wires the snowman rider (activity 17) and jolly Santa (activity 21) into the game: their runs,
// home icons, level-won panels, guides, ticket owners and packs.
void registerSnowmanRiderAndJollySanta();
