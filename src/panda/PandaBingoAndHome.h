#pragma once

// Panda bingo and panda home: their activities, ticket owners, products, icons and panels.
void registerPandaBingoAndHome();
