/* The image library made by the build, linked in as bytes. */
    .section .rodata
    .balign 16
    .global tinsel_image_library_begin
    .global tinsel_image_library_end
tinsel_image_library_begin:
    .incbin TINSEL_LIBRARY_PATH
tinsel_image_library_end:
    .section .note.GNU-stack,"",@progbits
