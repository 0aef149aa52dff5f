#ifdef __SANITIZE_ADDRESS__

// The graphics driver keeps a little memory in globals of its own. Were it unloaded when the window closes,
// the leak check would report that memory, so under the sanitizers libraries stay loaded.
extern "C" __attribute__((visibility("default"))) int dlclose(void* /*library*/) {
    return 0;
}

#endif
