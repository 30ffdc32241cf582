// SDL2 back end of the platform layer.
