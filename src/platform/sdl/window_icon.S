/* The window icon made by the build (artgen), linked in as ARGB pixels. */
#if defined(__wasm__)
    .section .rodata.tinsel_window_icon,"",@
#else
    .section .rodata
#endif
    .balign 16
    .global tinsel_window_icon_begin
    .global tinsel_window_icon_end
tinsel_window_icon_begin:
    .incbin TINSEL_WINDOW_ICON_PATH
tinsel_window_icon_end:
#if defined(__wasm__)
    /* WebAssembly data symbols need their sizes. */
    .size tinsel_window_icon_begin, tinsel_window_icon_end - tinsel_window_icon_begin
    .size tinsel_window_icon_end, 0
#else
    .section .note.GNU-stack,"",@progbits
#endif
