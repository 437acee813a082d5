/* The image library made by the build, linked in as bytes. */
#if defined(__wasm__)
    .section .rodata.tinsel_image_library,"",@
#else
    .section .rodata
#endif
    .balign 16
    .global tinsel_image_library_begin
    .global tinsel_image_library_end
tinsel_image_library_begin:
    .incbin TINSEL_LIBRARY_PATH
tinsel_image_library_end:
#if defined(__wasm__)
    /* WebAssembly data symbols need their sizes. */
    .size tinsel_image_library_begin, tinsel_image_library_end - tinsel_image_library_begin
    .size tinsel_image_library_end, 0
#else
    .section .note.GNU-stack,"",@progbits
#endif
