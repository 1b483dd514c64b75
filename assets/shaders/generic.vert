// The vertex shader of every effect. It works out once what the fragment shaders would each need for every pixel,
// and does so in high precision, which the clock needs.

attribute vec4 a_position; // in world space
attribute vec4 a_color;    // premultiplied
attribute vec2 a_texCoord;

uniform mat4 u_projection;
uniform vec4 u_frame;  // the sprite's rectangle in its sheet: u, v (from the top), width, height
uniform float u_time;  // when the effect ends
uniform float u_gtime; // how long it lasts
uniform float u_now;

varying vec4 v_color;
varying vec2 v_texCoord;
varying vec2 v_local;     // the place in the sprite, from (0, 0) at the bottom left to (1, 1)
varying vec4 v_toSheet;   // from such a place to the sheet: v_toSheet.xy + place * v_toSheet.zw
varying float v_progress; // from 0 when the effect is applied to 1 when it ends, where it stays
varying float v_cycle;    // the same, but starting over each time

void main() {
    gl_Position = u_projection * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
    v_toSheet = vec4(u_frame.x, u_frame.y + u_frame.w, u_frame.z, -u_frame.w);
    v_local = (a_texCoord - v_toSheet.xy) / v_toSheet.zw;

    float runs = u_gtime > 0.0 ? max(u_now - (u_time - u_gtime), 0.0) / u_gtime : 1.0;
    v_progress = min(runs, 1.0);
    v_cycle = fract(runs);
}
