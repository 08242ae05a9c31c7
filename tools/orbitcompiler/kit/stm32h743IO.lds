/* Memory map of the PLC program. The image in flash holds the vectors, the
   run time and the loaded copies of the PLC code and data; the PLC code runs
   from RAM. The variable zone is not loaded: the start-up initialises it. */
ENTRY(Reset_Handler)
EXTERN(Reset_Handler g_pfnVectors)

MEMORY
{
    FLASH (rx) : ORIGIN = 0x08000000, LENGTH = 1024K
    RAM (rwx)  : ORIGIN = 0x20000000, LENGTH = 0x8F800
    ZONE (rw)  : ORIGIN = 0x2008F800, LENGTH = 64K
}

_estack = ORIGIN(RAM) + LENGTH(RAM);

PHDRS
{
    text PT_LOAD FLAGS(5);
    logic PT_LOAD FLAGS(5);
    data PT_LOAD FLAGS(6);
    bss PT_LOAD FLAGS(6);
    zone PT_LOAD FLAGS(6);
}

SECTIONS
{
    .isr_vector : { . = ALIGN(4); KEEP(*(.isr_vector)) . = ALIGN(4); } > FLASH :text
    .text : { *(.text*) *(.rodata*) *(.glue_7) *(.glue_7t) *(.eh_frame) . = ALIGN(4); } > FLASH :text
    .ARM.extab : { *(.ARM.extab* .gnu.linkonce.armextab.*) } > FLASH :text
    .ARM.exidx : { *(.ARM.exidx* .gnu.linkonce.armexidx.*) } > FLASH :text
    .PLCUserLogic : { . = ALIGN(4); _slogic = .; *(.PLCUserLogic*) . = ALIGN(4); _elogic = .; } > RAM AT> FLASH :logic
    _sidata_logic = LOADADDR(.PLCUserLogic);
    .data : { . = ALIGN(4); _sdata = .; *(.data*) . = ALIGN(4); _edata = .; } > RAM AT> FLASH :data
    _sidata = LOADADDR(.data);
    .bss (NOLOAD) : { . = ALIGN(4); _sbss = .; *(.bss*) *(COMMON) . = ALIGN(4); _ebss = .; } > RAM :bss
    .VARIABLE_ZONE (NOLOAD) : { *(.VARIABLE_ZONE*) } > ZONE :zone
    .ARM.attributes 0 : { *(.ARM.attributes) }
}
