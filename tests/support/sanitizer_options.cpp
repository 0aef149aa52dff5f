#ifdef __SANITIZE_ADDRESS__

// The leak check walks each thread's dynamic thread-local blocks, which the graphics driver's threads take
// when it is loaded. On this C library the runtime's record of those blocks can point at memory that is gone,
// and the check then crashes in its own tracer ("Tracer caught signal 11") instead of reporting. Without the
// record, the blocks are only not scanned for pointers.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
