#include "prelude.h"

namespace orbit {

// Types that exist in the run time without being declared in a project, and
// the standard function blocks, written in the language itself.
const char *preludeSource()
{
    return R"ST(
TYPE
    T_PULSE_SEC_INFO : STRUCT STARTFREQ : UDINT; ENDFREQ : UDINT; PULSENUM : UDINT; END_STRUCT;
    AxisType : (FIELD_DS402_BUS, FIELD_ENCODER_BUS, LOCAL_HS_AXIS, LOCAL_HS_PULSE);
    DiagnosisParam : STRUCT
        reset : BOOL; jitter : DINT; max_jitter : DINT; min_jitter : DINT; max_cycle_time : DINT;
        min_cycle_time : DINT; cycle_count : LINT; average_cycle_time : LINT; total_cycle_time : LINT;
        max_plc_load : LREAL;
    END_STRUCT;
    ErrorStopParams : STRUCT stop_dec : LREAL; stop_dis : LREAL; END_STRUCT;
    HomeMode : (MODE_1, MODE_2, MODE_3);
    IoChannel : (IO_0, IO_1, IO_2, IO_3, IO_4, IO_5, IO_6, IO_7);
    HomeParams : STRUCT
        home_enabled : BOOL; home_mode : HomeMode; home_search_vel : LREAL; home_approach_vel : LREAL;
        home_search_acc : LREAL; home_signal_channel : IoChannel; home_signal_polarity : BOOL;
        positive_signal_channel : IoChannel; positive_signal_polarity : BOOL; negative_signal_channel : IoChannel;
        negative_signal_polarity : BOOL; home_offset : LREAL; motor_offset : LREAL; homing_done : BOOL;
    END_STRUCT;
    InputFromDrive : STRUCT
        status_word : REF_TO UINT; actual_position : REF_TO UDINT; actual_velocity : REF_TO UDINT;
        actual_torque : REF_TO UINT; modes_of_operation_display : REF_TO USINT; touch_probe_status : REF_TO UDINT;
        digital_inputs : REF_TO UDINT; touch_probe_1_rising_edge : REF_TO UDINT; touch_probe_1_falling_edge : REF_TO UDINT;
        touch_probe_2_rising_edge : REF_TO UDINT; touch_probe_2_falling_edge : REF_TO UDINT; error_code : REF_TO UINT;
    END_STRUCT;
    KinematicsLimits : STRUCT max_vel : LREAL; max_jog_vel : LREAL; max_acc : LREAL; max_dec : LREAL; max_Jerk : LREAL; END_STRUCT;
    MC_Error : (MC_NO_ERROR := 0, MC_AXIS_BUSY := 601, MC_INVALID_PARAMETER, MC_AXIS_NOT_POWERED_ON,
        MC_DISPLACE_IS_ZERO_OR_NEGATIVE, MC_VEL_TARGET_IS_ZERO_OR_NEGATIVE, MC_ACC_TARGET_IS_ZERO_OR_NEGATIVE,
        MC_DEC_TARGET_IS_ZERO_OR_NEGATIVE, MC_JERK_TARGET_IS_ZERO_OR_NEGATIVE, MC_CALC_TCURVE_PROFILER_PARAMS_ERROR,
        MC_MOT_ERR_BUFF_FULL, MC_INVALID_AXIS_NUMBER, MC_WRONG_AXIS_STATE, MC_WRONG_MOTION_STATE,
        MC_INVALID_MOTION_BUFFER_NODE, MC_INVALID_FB_INSTANCE, MC_INVALID_FB_STATE, MC_INVALID_FB_EXECUTION,
        MC_POSITIVE_LIMIT_EXCEEDED, MC_NEGATIVE_LIMIT_EXCEEDED, MC_TARGET_POSITION_OUT_OF_RANGE,
        MC_PROFILER_NOT_INITED, MC_INVALID_AXIS_REF, MC_INVALID_AXIS_ID, MC_INVALID_PERIOD, MC_INVALID_STOP_DEC,
        MC_INVALID_POSITION_LIMIT_PARAMS, MC_INVALID_KINEMATIC_LIMIT_PARAMS, MC_INVALID_AXIS, MC_INVALID_MODULO_VALUE,
        MC_INVALID_DIRECTION, MC_AXIS_ALREADY_EXISTS, MC_BLENDING_NOT_SUPPORTED_BY_PREV_FB, MC_MASTER_SLAVE_SAME_INDEX,
        MC_INVALID_BUFFER_MODE, MC_INVALID_MASTER_SLAVE, MC_INVALID_RATIO_DENOMINATOR, MC_INVALID_CAM_REF,
        MC_CAM_SEGMENT_NOT_INITED, MC_CAM_MASTER_POS_OUT_OF_RANGE, MC_CAM_MASTER_POS_NOT_MONOTONIC, MC_CAM_INVALID_POINT,
        MC_CAM_INVALID_CAM_COEFFS_POINTER, MC_CAM_INVALID_CAM_REF, MC_CAM_INVALID_CAM_OUTPUT_DATA_POINTER,
        MC_CAM_INVALID_CAM_TABLE_ELEMENTS, MC_CAM_INVALID_CAM_OUTPUT_ELEMENTS, MC_CAM_INVALID_VAR_TYPE,
        MC_CAM_INVALID_MASTER_POS, MC_CAM_INVALID_MASTER_RANGE, MC_CAM_INVALID_SEGMENT_INDEX,
        MC_INVALID_RAMPIN_PARAMETERS, MC_INVALID_TP_REF, MC_INVALID_TP_ARRAY, MC_INVALID_TV_REF, MC_INVALID_TV_ARRAY,
        MC_INVALID_TA_REF, MC_INVALID_TA_ARRAY, MC_INVALID_TP_TV_TA_DELTA_TIME, MC_INVALID_TP_TV_TA_SEGMENT_INDEX,
        MC_INVALID_COEFFS_PTR, MC_FIELD_BUS_ERROR, MC_MOVE_SUPERIMPOSED_INVALID_DIRECTION,
        MC_MOVE_SUPERIMPOSED_SLAVE_NOT_INSYNC, MC_MOVE_SUPERIMPOSED_MULTIPLE_INSTANCES,
        MC_MOVE_SUPERIMPOSED_ABORT_NOT_ENDED, MC_ONLINE_CHANGE_NOT_SUPPORTED, MC_INTERNAL_ERROR);
    McAxisState : (POWER_OFF, ERRORSTOP, STOPPING, STANDSTILL, DISCRETE_MOTION, CONTINUOUS_MOTION, SYNCHRONIZED_MOTION, HOMING);
    MotionRangeType : (FINITE, MODULO);
    MotionState : (NO_MOTION, ACCELERATION, CONSTANT_VELOCITY, DECELERATION);
    OutputToDrive : STRUCT
        control_word : REF_TO UINT; set_position : REF_TO UDINT; set_velocity : REF_TO UDINT; set_torque : REF_TO UINT;
        modes_of_operation : REF_TO USINT; touch_probe_function : REF_TO UDINT; digital_outputs : REF_TO UDINT;
        max_velocity : REF_TO UDINT; add_velocity : REF_TO UDINT; add_torque : REF_TO UDINT;
    END_STRUCT;
    PLCTaskType : (E_PLC_TASK_TYPE_CYCLIC := 0, E_PLC_TASK_TYPE_EVENT, E_PLC_TASK_TYPE_FREEWHEELING,
        E_PLC_TASK_TYPE_STATUS, E_PLC_TASK_TYPE_ONCE, E_PLC_TASK_TYPE_MAX);
    PLCTaskParam : STRUCT
        cpu_id : DINT; priority : DINT; interval : DINT; watchdog_enabled : BOOL; watchdog_time : DINT;
        watchdog_sensitivity : DINT; event : REF_TO BOOL;
    END_STRUCT;
    PLCTaskItem : STRUCT
        task_name : STRING; task_id : DINT; entry_func : REF_TO BYTE; task_type : PLCTaskType; param : PLCTaskParam;
        diagnosis_param : DiagnosisParam; next : REF_TO BYTE;
    END_STRUCT;
    PosLagDetection : STRUCT en_lag_detection : BOOL; lag_limit : LREAL; END_STRUCT;
    SoftPosLimitParams : STRUCT soft_limit_enabled : BOOL; positive_pos_limit : LREAL; negative_pos_limit : LREAL; END_STRUCT;
    StopType : (IMMEDIATELY, SMOOTH);
    UserUnitType : (MILLIMETER, CENTIMETER, METER, DEGREE, PULSE);
    UnitParams : STRUCT
        user_unit : UserUnitType; pluse_per_rev : UDINT; increment_per_rev : LREAL; is_gear_used : BOOL;
        gear_ratio_numerator : UINT; gear_ratio_inv_denominator : UINT;
    END_STRUCT;
    VelocityRampType : (TRAPEZOID, QUADRATIC);
    Axis_Ref : STRUCT
        axis_name : STRING; axis_id : UDINT; axis_type : AxisType; motion_range_type : MotionRangeType;
        modulo_value : LREAL; unit_params : UnitParams; limit_params : SoftPosLimitParams;
        kinematics_params : KinematicsLimits; lag_detec : PosLagDetection; stop_params : ErrorStopParams;
        home_params : HomeParams; period : LREAL; task_id : DINT; is_real_mode : BOOL; vel_ramp_type : VelocityRampType;
        cmd_pos_fieldbus : LREAL; cmd_vel_fieldbus : LREAL; cmd_acc_fieldbus : LREAL; cmd_pos : LREAL; cmd_vel : LREAL;
        cmd_acc : LREAL; set_pos : LREAL; set_vel : LREAL; set_acc : LREAL; fb_pos_fieldbus : REAL;
        fb_vel_fieldbus : REAL; fb_acc_fieldbus : REAL; fb_pos : REAL; fb_vel : REAL; fb_acc : REAL; act_pos : REAL;
        act_vel : REAL; act_acc : REAL; power_on : BOOL; is_svon : BOOL; axis_state : McAxisState;
        prev_axis_state : McAxisState; error : MC_Error; field_bus_error_reset : BOOL; field_bus_error : BOOL;
        enc_offset_pulse : UDINT; regulator_on : BOOL; drive_start : BOOL; regulator_real_state : BOOL;
        drive_start_real_state : BOOL; OffsetPosition : LREAL; cmd_pos_prev : LREAL; cmd_vel_prev : LREAL;
        cmd_acc_prev : LREAL; act_pos_prev : LREAL; act_vel_prev : LREAL; act_acc_prev : LREAL;
        fb_pos_fieldbus_prev : REAL; fb_vel_fieldbus_prev : REAL; mc_enable : BOOL; on_positive_limit : BOOL;
        on_negative_limit : BOOL; buffer_not_empty : BOOL; motion_state : MotionState;
    END_STRUCT;
    LogicAxis : STRUCT axis : Axis_Ref; out_to_drive : OutputToDrive; in_from_drive : InputFromDrive; END_STRUCT;
    PubSub_FieldValue : STRUCT
        vBool : BOOL; vSByte : SINT; vByte : USINT; vInt16 : INT; vUInt16 : UINT; vInt32 : DINT; vUInt32 : UDINT;
        vInt64 : LINT; vUInt64 : ULINT; vFloat : REAL; vDouble : LREAL; vString : STRING;
    END_STRUCT;
    PubSub_DataSetField : STRUCT valueType : USINT; value : PubSub_FieldValue; END_STRUCT;
    PubSub_DataSet : STRUCT name : STRING; fieldCount : UINT; fields : REF_TO PubSub_DataSetField; END_STRUCT;
    PubSub_PublisherID : STRUCT idType : USINT; byteId : USINT; uint16Id : UINT; uint32Id : UDINT; uint64Id : ULINT; stringId : STRING; END_STRUCT;
    PubSub_DataSetReader : STRUCT
        name : STRING; publisherID : PubSub_PublisherID; writerGroupId : UINT; dataSetWriterId : UINT;
        dataSet : PubSub_DataSet;
    END_STRUCT;
    PubSub_DataSetWriter : STRUCT name : STRING; dataSetWriterId : UINT; dataSetIndex : USINT; END_STRUCT;
    PubSub_DataSets : STRUCT name : STRING; dataSetCount : UINT; dataSet : REF_TO PubSub_DataSet; END_STRUCT;
    PubSub_ReaderGroup : STRUCT
        name : STRING; subscribingInterval : UINT; dataSetReaderCount : USINT; dataSetReaders : REF_TO PubSub_DataSetReader;
    END_STRUCT;
    PubSub_UDPConn : STRUCT remoteAddr : ARRAY[0..3] OF USINT; remotePort : UINT; localProt : UINT; END_STRUCT;
    PubSub_WriterGroup : STRUCT
        name : STRING; writerGroupId : UINT; priority : USINT; publishingInterval : UINT; dataSetWriterCount : USINT;
        dataSetWriters : REF_TO PubSub_DataSetWriter;
    END_STRUCT;
    MC_Buffer_Mode : (ABORTING, BUFFERED, BLENDINGLOW, BLENDINGPREVIOUS, BLENDINGNEXT, BLENDINGHIGH);
    HaldenMC_Cam_Interpolation_Quality : (LINEAR, CUBIC);
    HaldenMC_Cam_Segment_Type : (POLY5);
    HaldenMC_Cam_Table_Type : (X, XY, XYVA, XYVAJ);
    HaldenMC_Cam_Tappet_Type : (NONE, SWITCH_ON, SWITCH_OFF, INVERT);
    HaldenMC_Cam_Var_Type : (INT_VAR, UINT_VAR, DINT_VAR, UDINT_VAR, REAL_VAR, LREAL_VAR);
    MC_Cam_Ref : STRUCT
        TableType : HaldenMC_Cam_Table_Type; VarType : HaldenMC_Cam_Var_Type; Start : LREAL; End : LREAL;
        Elements : INT; Tappets : INT; CamTable : REF_TO BYTE; TappetTable : REF_TO BYTE; CAMName : STRING;
        InterpolationQuality : HaldenMC_Cam_Interpolation_Quality; SegmentType : REF_TO HaldenMC_Cam_Segment_Type;
        CamTableAddress : REF_TO BYTE;
    END_STRUCT;
    MC_Cam_Id : STRUCT CamTable : REF_TO MC_Cam_Ref; Periodic : BOOL; MasterAbsolute : BOOL; SlaveAbsolute : BOOL; END_STRUCT;
    MC_Direction : (NEGATIVE := -1, SHORTEST := 0, POSITIVE := 1, CURRENT := 2, FASTEST := 3);
    MC_Start_Mode : (IMMEDIATE, RAMP_IN, RAMP_IN_POS, RAMP_IN_NEG);
    MC_TA_Ref : STRUCT IsAbsolute : BOOL; MC_TA_Array : REF_TO BYTE; END_STRUCT;
    MC_TP_Ref : STRUCT IsAbsolute : BOOL; MC_TP_Array : REF_TO BYTE; END_STRUCT;
    MC_TV_Ref : STRUCT IsAbsolute : BOOL; MC_TV_Array : REF_TO BYTE; END_STRUCT;
    HaldenMC_CamXyva : STRUCT x : LREAL; y : LREAL; v : LREAL; a : LREAL; END_STRUCT;
    HaldenMC_Cam_Limits : STRUCT MinPosition : LREAL; MaxPosition : LREAL; MaxVelocity : LREAL; MaxAcceleration : LREAL; END_STRUCT;
    HaldenMC_TappetData : STRUCT TappetData : REF_TO BYTE; END_STRUCT;
END_TYPE

FUNCTION_BLOCK R_TRIG
VAR_INPUT CLK : BOOL; END_VAR
VAR_OUTPUT Q : BOOL; END_VAR
VAR M : BOOL; END_VAR
    Q := CLK AND NOT M;
    M := CLK;
END_FUNCTION_BLOCK

FUNCTION_BLOCK F_TRIG
VAR_INPUT CLK : BOOL; END_VAR
VAR_OUTPUT Q : BOOL; END_VAR
VAR M : BOOL; END_VAR
    Q := NOT CLK AND NOT M;
    M := NOT CLK;
END_FUNCTION_BLOCK

FUNCTION_BLOCK SR
VAR_INPUT S1 : BOOL; R : BOOL; END_VAR
VAR_OUTPUT Q1 : BOOL; END_VAR
    Q1 := S1 OR (NOT R AND Q1);
END_FUNCTION_BLOCK

FUNCTION_BLOCK RS
VAR_INPUT S : BOOL; R1 : BOOL; END_VAR
VAR_OUTPUT Q1 : BOOL; END_VAR
    Q1 := NOT R1 AND (S OR Q1);
END_FUNCTION_BLOCK

FUNCTION_BLOCK CTU
VAR_INPUT CU : BOOL; R : BOOL; PV : INT; END_VAR
VAR_OUTPUT Q : BOOL; CV : INT; END_VAR
VAR EDGE : BOOL; END_VAR
    IF R THEN
        CV := 0;
    ELSIF CU AND NOT EDGE AND CV < 32767 THEN
        CV := CV + 1;
    END_IF;
    EDGE := CU;
    Q := CV >= PV;
END_FUNCTION_BLOCK

FUNCTION_BLOCK CTD
VAR_INPUT CD : BOOL; LD : BOOL; PV : INT; END_VAR
VAR_OUTPUT Q : BOOL; CV : INT; END_VAR
VAR EDGE : BOOL; END_VAR
    IF LD THEN
        CV := PV;
    ELSIF CD AND NOT EDGE AND CV > -32768 THEN
        CV := CV - 1;
    END_IF;
    EDGE := CD;
    Q := CV <= 0;
END_FUNCTION_BLOCK

FUNCTION_BLOCK CTUD
VAR_INPUT CU : BOOL; CD : BOOL; R : BOOL; LD : BOOL; PV : INT; END_VAR
VAR_OUTPUT QU : BOOL; QD : BOOL; CV : INT; END_VAR
VAR EDGE_U : BOOL; EDGE_D : BOOL; END_VAR
    IF R THEN
        CV := 0;
    ELSIF LD THEN
        CV := PV;
    ELSE
        IF CU AND NOT EDGE_U AND CV < 32767 THEN
            CV := CV + 1;
        END_IF;
        IF CD AND NOT EDGE_D AND CV > -32768 THEN
            CV := CV - 1;
        END_IF;
    END_IF;
    EDGE_U := CU;
    EDGE_D := CD;
    QU := CV >= PV;
    QD := CV <= 0;
END_FUNCTION_BLOCK

FUNCTION_BLOCK TP
VAR_INPUT IN : BOOL; PT : TIME; END_VAR
VAR_OUTPUT Q : BOOL; ET : TIME; END_VAR
VAR START : TIME; PREV_IN : BOOL; END_VAR
    IF NOT Q THEN
        IF IN AND NOT PREV_IN THEN
            Q := TRUE;
            START := __CURRENT_TIME();
            ET := T#0s;
        ELSIF NOT IN THEN
            ET := T#0s;
        END_IF;
    END_IF;
    IF Q THEN
        ET := __CURRENT_TIME() - START;
        IF ET >= PT THEN
            ET := PT;
            Q := FALSE;
        END_IF;
    END_IF;
    PREV_IN := IN;
END_FUNCTION_BLOCK

FUNCTION_BLOCK TON
VAR_INPUT IN : BOOL; PT : TIME; END_VAR
VAR_OUTPUT Q : BOOL; ET : TIME; END_VAR
VAR START : TIME; RUNNING : BOOL; END_VAR
    IF NOT IN THEN
        Q := FALSE;
        ET := T#0s;
        RUNNING := FALSE;
    ELSE
        IF NOT RUNNING THEN
            RUNNING := TRUE;
            START := __CURRENT_TIME();
        END_IF;
        ET := __CURRENT_TIME() - START;
        IF ET >= PT THEN
            ET := PT;
            Q := TRUE;
        END_IF;
    END_IF;
END_FUNCTION_BLOCK

FUNCTION_BLOCK TOF
VAR_INPUT IN : BOOL; PT : TIME; END_VAR
VAR_OUTPUT Q : BOOL; ET : TIME; END_VAR
VAR START : TIME; RUNNING : BOOL; END_VAR
    IF IN THEN
        Q := TRUE;
        ET := T#0s;
        RUNNING := FALSE;
    ELSIF Q THEN
        IF NOT RUNNING THEN
            RUNNING := TRUE;
            START := __CURRENT_TIME();
        END_IF;
        ET := __CURRENT_TIME() - START;
        IF ET >= PT THEN
            ET := PT;
            Q := FALSE;
            RUNNING := FALSE;
        END_IF;
    END_IF;
END_FUNCTION_BLOCK
)ST";
}

} // namespace orbit
