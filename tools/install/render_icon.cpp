// Renders an SVG picture to a square PNG, for desktops that want their icons as pictures.
// Usage: render_icon SVG PNG SIZE

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "Usage: render_icon SVG PNG SIZE\n");
        return 2;
    }
    const int size = std::atoi(argv[3]);
    SDL_RWops* source = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* picture = source ? IMG_LoadSizedSVG_RW(source, size, size) : nullptr;
    if (source) SDL_RWclose(source);
    if (!picture || IMG_SavePNG(picture, argv[2]) != 0) {
        std::fprintf(stderr, "render_icon: %s\n", SDL_GetError());
        return 1;
    }
    SDL_FreeSurface(picture);
    return 0;
}
