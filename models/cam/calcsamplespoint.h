#pragma once

// The bridge between a cam object of the project model and the IEC
// declarations of the generated program: the cam's point table (four
// values x, y, v, a per point) and the type and initial-value texts of its
// cam table, segment-type array and tappet table, in the format chosen by
// the cam's compile type:
//   0 polynomial: ARRAY[0..n-1] OF HaldenMC_CamXyva, one point per entry;
//   1 one-dimensional: ARRAY[0..N-1] OF LREAL, N = arrayElement;
//   2 two-dimensional: ARRAY[0..N-1,0..1] OF LREAL.
// Static functions only; every text is empty for a null cam.
//
// A sampled format whose cam cannot be sampled has an empty initial value;
// the log names the cam and the code ("Cam Interface Error(name : %1,
// errorID : %2)") and the overload with an error text tells the build why,
// so that a PLC never gets a cam of zeros.

#include "camstructure.h"

#include <QString>

#include <memory>
#include <vector>

namespace ZELStudio {

class CalcSamplesPoint
{
public:
    // The most elements an array format may have: the element count of
    // MC_Cam_Ref is an INT.
    static constexpr int kMaxArrayElements = 32767;

    // Codes beyond those of the sampling modules.
    enum SampleError {
        NoCam = -1,           // no cam, or too few points
        TooManySamples = 6,   // more samples than kMaxArrayElements
        MasterBeyondEnd = 7,  // array formats: the master end lies past the last point
    };

    // The number in fixed notation without trailing fraction zeros
    // ("1.500" -> "1.5", "2.0" -> "2"); empty for an empty or invalid text.
    static QString doubleValueRemoveZero(const QString& text);

    // The point table, four values per point; out is emptied first (left
    // alone for a null cam). Two Line segments meeting at a row get a second
    // copy of that row with the next row's velocity.
    static void getCamTableData(const std::shared_ptr<CamDataStructure>& cam, std::vector<double>& out);
    // Points of the point table; 0 for a null cam.
    static int getCamTableDataItemCount(const std::shared_ptr<CamDataStructure>& cam);

    static QString getCamTableDataType(const std::shared_ptr<CamDataStructure>& cam);
    // Fifth-degree sampling: samples 5 x N (master, position, velocity,
    // acceleration, jerk), limits 4 per segment. -1 without a cam or with
    // fewer than 2 points, 6 for N above kMaxArrayElements (outputs then
    // untouched), else the code of the sampling module (0, 1 decreasing
    // master positions, 5 N below 2).
    static int CalcCamSamplesPoint(const std::shared_ptr<CamDataStructure>& cam, int N, std::vector<double>& samples,
                                   std::vector<double>& limits);
    // Mode 0: third-degree spline of the rows' y values, samples 2 x N,
    // limits sized but not computed; -1 without a cam or for a row count
    // outside 2..720. Any other mode: the fifth-degree sampling.
    static int CalcCamSamplesPoint(const std::shared_ptr<CamDataStructure>& cam, int N, std::vector<double>& samples,
                                   std::vector<double>& limits, int mode);

    static QString getCamTableDataValue(const std::shared_ptr<CamDataStructure>& cam);
    // As above; error gets a message naming the cam when a sampled format
    // cannot be computed (and is emptied otherwise).
    static QString getCamTableDataValue(const std::shared_ptr<CamDataStructure>& cam, QString& error);
    static QString getSegmentTypeDataType(const std::shared_ptr<CamDataStructure>& cam);
    static QString getSegmentTypeDataValue(const std::shared_ptr<CamDataStructure>& cam);
    static QString getTappetDataType(const std::shared_ptr<CamDataStructure>& cam);
    static QString getTappetDataValue(const std::shared_ptr<CamDataStructure>& cam);

    // The text of a number in initial values: 17 decimals, trimmed.
    static QString formatValue(double value);
};

} // namespace ZELStudio
